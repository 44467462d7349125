// Draws each dialog template of the resource script, as the plain dialog the
// framework makes of it, to DIR/<number>-<caption>.png, with a caption bar.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "afxhooks.h"
#include "afxres.h"
#include "afxwin.h"

namespace {

// A plain frame around the client area: the offscreen platform draws none.
QPixmap WithFrame(const QPixmap& client, const QString& caption) {
    const int border = 3, bar = 22;
    // A client area of 200 by 100 gives a picture of 206 by 128: 3 pixels of border on each side
    // and 22 for the bar. The client is then drawn at 3, 25.
    QPixmap framed(client.width() + 2 * border, client.height() + bar + 2 * border);
    framed.fill(QColor(212, 208, 200));
    QPainter painter(&framed);
    painter.setPen(QColor(64, 64, 64));
    // With a one-pixel pen, drawRect covers one pixel more than the rectangle's size, so it is
    // shrunk to keep the right and bottom edges inside the picture.
    painter.drawRect(framed.rect().adjusted(0, 0, -1, -1));
    QRect title(border, border, framed.width() - 2 * border, bar - 2);
    QLinearGradient gradient(title.topLeft(), title.topRight());
    gradient.setColorAt(0, QColor(10, 36, 106));
    gradient.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(title, gradient);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(title.adjusted(4, 0, -22, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
    QRect close(title.right() - 17, title.top() + 2, 16, 14);
    painter.fillRect(close, QColor(212, 208, 200));
    painter.setPen(Qt::black);
    painter.drawRect(close.adjusted(0, 0, -1, -1));
    painter.drawText(close, Qt::AlignCenter, "x");
    painter.drawPixmap(border, border + bar, client);
    return framed;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so this must come first. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName("kestrovan");
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrovan-screenshots DIR\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Missing parent folders are made too, and a folder that already exists is no error.
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "kestrovan-screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    try {
        AfxLoadResources();
    } catch (CException* e) {
        std::fprintf(stderr, "kestrovan-screenshots: %s\n", static_cast<LPCTSTR>(e->GetErrorText()));
        e->Delete();
        return 1;
    }
    int failures = 0;
    AfxModalHooks hooks;
    hooks.runDialog = [&](CDialog& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        // Template 118 with the caption Main would be saved as 118-Main.png.
        QString name = QString("%1-%2.png").arg(dialog.GetTemplateID()).arg(QString::fromStdString(caption.str()));
        QPixmap picture = WithFrame(dialog.GetWidget()->grab(), QString::fromStdString(caption.str()));
        if (picture.save(dir.filePath(name))) {
            std::printf("%s\n", qPrintable(dir.filePath(name)));
        } else {
            std::fprintf(stderr, "kestrovan-screenshots: cannot write %s\n", qPrintable(dir.filePath(name)));
            // A failed picture is counted and the run goes on, so the remaining dialogs are still
            // drawn.
            ++failures;
        }
    };
    hooks.answerMessageBox = [&](const AfxMessageBoxRequest& request) {
        std::fprintf(stderr, "kestrovan-screenshots: %s\n", static_cast<LPCTSTR>(request.text));
        // A message box is answered with OK so that nothing waits for a user, but it makes the run
        // fail at the end.
        ++failures;
        return IDOK;
    };
    AfxSetModalHooks(hooks);
    for (const auto& [id, dialogTemplate] : AfxGetResources().Dialogs()) {
        // A plain CDialog is used, so no screen's own OnInitDialog runs; template 118 opens here
        // without connecting to a database.
        CDialog dialog(id);
        dialog.DoModal();
    }
    // The count is reduced to 1, since an exit status may keep only its low eight bits and 256
    // failures would read as success.
    return failures ? 1 : 0;
}
