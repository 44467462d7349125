// The framework's controls: Win32-like list boxes, combo boxes, edit boxes, buttons
// and statics over Qt widgets, and the dialog-unit layout. Private to the framework
// (and its tests).
#pragma once

#include <QFont>
#include <QRect>
#include <memory>

#include "afxres.h"
#include "afxwin.h"

// The average character width and the height of a dialog's font, from which dialog
// units become pixels as the platform computes them.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;
    QRect ToPixels(int x, int y, int width, int height) const {
        return QRect(x * cx / 4, y * cy / 8, width * cx / 4, height * cy / 8);
    }
};

DialogBaseUnits AfxGetDialogBaseUnits(const QFont& font);
// The font a template names; "MS Sans Serif" is the system's sans serif.
QFont AfxGetDialogFont(const DialogTemplate& dialogTemplate);

// Creates the control of one template statement as a child of parent.
std::unique_ptr<CWnd> AfxCreateControl(const DialogItemTemplate& item, CDialog& dialog, QWidget* parent,
                                       const DialogBaseUnits& units);
