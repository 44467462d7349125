/*
 * Makes Qt widgets answer to Win32 control styles, messages and notification codes.
 * AfxCreateControl turns one template item into a widget and a Control wrapper around it. The
 * program works the list and combo boxes through WindowProc and texts through GetText and SetText,
 * while Qt signals travel the other way, through Notify to the dialog's OnNotify. ListBox and
 * ComboBox keep state that tells the operator's changes from the program's: a depth counter in the
 * one, m_bTyped and m_nShownSel in the other. Text crosses the boundary as UTF-8, so lengths are
 * counted in bytes.
 */
#include "afxctl.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstring>

namespace {

QString ToQt(LPCTSTR text) { return QString::fromUtf8(text ? text : ""); }
QString ToQt(const std::string& text) { return QString::fromStdString(text); }
CString FromQt(const QString& text) { return CString(text.toStdString()); }
// The signed step brings back the -1 that callers pass as an unsigned WPARAM, so that the range
// checks and the -1 cases below see it as negative.
int ToIndex(WPARAM wParam) { return static_cast<int>(static_cast<std::intptr_t>(wParam)); }

// Copies an item's text into the caller's buffer, as LB_GETTEXT and CB_GETLBTEXT do;
// the length is in bytes without the terminator.
LRESULT CopyText(const QString& text, LPARAM buffer) {
    QByteArray bytes = text.toUtf8();
    // The extra byte is the terminating zero that QByteArray keeps behind its data. The buffer's
    // size isn't known here: the caller must provide the length from LB_GETTEXTLEN or
    // CB_GETLBTEXTLEN plus one. A single "é" needs three bytes, and 2 is returned.
    std::memcpy(reinterpret_cast<char*>(buffer), bytes.constData(), bytes.size() + 1);
    return bytes.size();
}

// Where a sorting list puts a new text: after every item that is not greater,
// comparing without regard to case.
int SortedPosition(const QStringList& items, const QString& text) {
    // The scan stops at the first greater item, so the list must already be in order. With "a" and
    // "C" present, "B" gets position 1; a second "a" also gets 1, behind its equal.
    int position = 0;
    while (position < items.size() && items[position].compare(text, Qt::CaseInsensitive) <= 0) ++position;
    return position;
}

class Control : public CWnd {
public:
    Control(const DialogItemTemplate& item, CDialog& dialog, QWidget* widget)
        : m_dialog(dialog), m_dwStyle(item.style) {
        m_nID = item.id;
        m_pWidget = widget;
    }

protected:
    void Notify(UINT code) { m_dialog.OnNotify(m_nID, code); }
    bool HasStyle(DWORD style) const { return (m_dwStyle & style) == style; }

    CDialog& m_dialog;
    DWORD m_dwStyle;
};

class Button : public Control {
public:
    Button(const DialogItemTemplate& item, CDialog& dialog, QPushButton* button) : Control(item, dialog, button) {
        button->setText(ToQt(item.text));
        // Qt makes the push buttons of a dialog auto-default, so the focused one would take over
        // Enter; with that off, only the button the template marks is the default.
        button->setAutoDefault(false);
        button->setDefault((item.style & 0xF) == BS_DEFPUSHBUTTON);
        QObject::connect(button, &QPushButton::clicked, [this] { Notify(BN_CLICKED); });
    }

protected:
    CString GetText() const override { return FromQt(static_cast<QPushButton*>(m_pWidget)->text()); }
    void SetText(const CString& text) override { static_cast<QPushButton*>(m_pWidget)->setText(ToQt(text)); }
};

class GroupBox : public Control {
public:
    GroupBox(const DialogItemTemplate& item, CDialog& dialog, QGroupBox* box) : Control(item, dialog, box) {
        box->setTitle(ToQt(item.text));
    }

protected:
    CString GetText() const override { return FromQt(static_cast<QGroupBox*>(m_pWidget)->title()); }
    void SetText(const CString& text) override { static_cast<QGroupBox*>(m_pWidget)->setTitle(ToQt(text)); }
};

class StaticText : public Control {
public:
    StaticText(const DialogItemTemplate& item, CDialog& dialog, QLabel* label) : Control(item, dialog, label) {
        label->setText(ToQt(item.text));
        // Without this Qt guesses the format, and a text that looks like markup would be rendered
        // instead of shown as written.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    CString GetText() const override { return FromQt(static_cast<QLabel*>(m_pWidget)->text()); }
    void SetText(const CString& text) override { static_cast<QLabel*>(m_pWidget)->setText(ToQt(text)); }
};

class Separator : public Control {
public:
    Separator(const DialogItemTemplate& item, CDialog& dialog, QFrame* line) : Control(item, dialog, line) {
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }
};

class Edit : public Control {
public:
    Edit(const DialogItemTemplate& item, CDialog& dialog, QLineEdit* edit) : Control(item, dialog, edit) {
        edit->setFrame(HasStyle(WS_BORDER));
        if (HasStyle(ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
    }

protected:
    CString GetText() const override { return FromQt(static_cast<QLineEdit*>(m_pWidget)->text()); }
    void SetText(const CString& text) override { static_cast<QLineEdit*>(m_pWidget)->setText(ToQt(text)); }
};

// Changes made by the program send no selection notice; this marks them.
class ProgramChange {
public:
    // A counter rather than a flag: when one program change runs inside another the depth goes 1,
    // 2, 1, 0, and notices stay off until the outermost one ends.
    explicit ProgramChange(int& depth) : m_depth(depth) { ++m_depth; }
    ~ProgramChange() { --m_depth; }

private:
    int& m_depth;
};

// A single-selection list whose selection the operator can move but never clear
// (Qt would let Ctrl+click or a click on empty space deselect).
class ListWidget : public QListWidget {
protected:
    // The event isn't consulted, so Ctrl or Shift cannot alter the outcome: a valid index becomes
    // the sole selection, and an invalid one changes nothing.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent*) const override {
        if (!index.isValid()) return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
};

class ListBox : public Control {
public:
    ListBox(const DialogItemTemplate& item, CDialog& dialog, ListWidget* list) : Control(item, dialog, list) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFrameShape(HasStyle(WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
        list->setVerticalScrollBarPolicy(HasStyle(WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(list, &QListWidget::itemSelectionChanged, [this] {
            // Qt emits this signal for program changes too, during the call that makes them, so
            // the depth is still above zero here when WindowProc is the cause.
            if (m_nProgramDepth == 0 && HasStyle(LBS_NOTIFY)) Notify(LBN_SELCHANGE);
        });
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        ProgramChange change(m_nProgramDepth);
        QListWidget* list = List();
        int index = ToIndex(wParam);
        switch (message) {
        case LB_ADDSTRING:
            return Insert(HasStyle(LBS_SORT) ? SortedPosition(Items(), ToQt(reinterpret_cast<LPCTSTR>(lParam)))
                                             : list->count(),
                          lParam);
        case LB_INSERTSTRING:
            return Insert(index == -1 ? list->count() : index, lParam);
        case LB_DELETESTRING:
            if (index < 0 || index >= list->count()) return LB_ERR;
            // takeItem removes the item from the list and passes its ownership on, so it is
            // deleted here.
            delete list->takeItem(index);
            return list->count();
        case LB_RESETCONTENT:
            list->clear();
            return 0;
        case LB_SETCURSEL:
            if (index < 0 || index >= list->count()) {
                // -1 is the request to clear the selection and still answers LB_ERR. Any other
                // position out of range leaves the selection as it was.
                if (index == -1) list->selectionModel()->clear();
                return LB_ERR;
            }
            list->setCurrentRow(index);
            list->scrollToItem(list->item(index));
            return index;
        case LB_GETCURSEL:
            return CurSel();
        case LB_GETCOUNT:
            return list->count();
        case LB_GETTEXT:
            if (index < 0 || index >= list->count()) return LB_ERR;
            return CopyText(list->item(index)->text(), lParam);
        case LB_GETTEXTLEN:
            if (index < 0 || index >= list->count()) return LB_ERR;
            return list->item(index)->text().toUtf8().size();
        }
        return Control::WindowProc(message, wParam, lParam);
    }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(m_pWidget); }

    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < List()->count(); ++i) items << List()->item(i)->text();
        return items;
    }

    LRESULT Insert(int index, LPARAM text) {
        if (index < 0 || index > List()->count()) return LB_ERR;
        List()->insertItem(index, ToQt(reinterpret_cast<LPCTSTR>(text)));
        return index;
    }

    LRESULT CurSel() const {
        QList<QListWidgetItem*> selected = List()->selectedItems();
        // Asks for the selected items, not the current row, because Qt can have a current row that
        // isn't selected.
        return selected.isEmpty() ? LB_ERR : List()->row(selected.first());
    }

    int m_nProgramDepth = 0;
};

// A drop-down combo box: an edit field over a list. Text the operator types leaves
// no selected position and adds no item; CBN_SELCHANGE follows only the operator's
// choice of an item.
class ComboBox : public Control {
public:
    ComboBox(const DialogItemTemplate& item, CDialog& dialog, QComboBox* combo, int listHeight)
        : Control(item, dialog, combo) {
        combo->setEditable((item.style & 0x3) != CBS_DROPDOWNLIST);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setDuplicatesEnabled(true);
        int itemHeight = QFontMetrics(combo->font()).height() + 2;
        // The template height covers the box and its open list, so the box is taken off before
        // dividing into rows. With a height of 120, a box of 24 and rows of 16 that gives 6; a
        // height too small still shows one row.
        combo->setMaxVisibleItems(std::max(1, (listHeight - combo->sizeHint().height()) / itemHeight));
        if (QLineEdit* edit = combo->lineEdit()) {
            combo->setCompleter(nullptr);
            if (item.exStyle & WS_EX_RIGHT) edit->setAlignment(Qt::AlignRight);
            // textEdited comes from the operator's editing, not from setEditText, so the program's
            // own writes do not pass through here.
            QObject::connect(edit, &QLineEdit::textEdited, [this] {
                m_bTyped = true;
                m_nShownSel = -1;
            });
        }
        QObject::connect(combo, &QComboBox::activated, [this](int index) { OnChosen(index); });
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        QComboBox* combo = Combo();
        int index = ToIndex(wParam);
        LRESULT result = CB_ERR;
        switch (message) {
        case CB_ADDSTRING:
            result = Insert(HasStyle(CBS_SORT) ? SortedPosition(Items(), ToQt(reinterpret_cast<LPCTSTR>(lParam)))
                                               : combo->count(),
                            lParam);
            break;
        case CB_INSERTSTRING:
            result = Insert(index == -1 ? combo->count() : index, lParam);
            break;
        case CB_DELETESTRING:
            if (index < 0 || index >= combo->count()) return CB_ERR;
            KeepSelection([&](int sel) {
                combo->removeItem(index);
                // Deleting item 1 while 3 is selected moves the selection to 2; deleting the
                // selected item leaves none, though its text stays in the edit field.
                return sel == index ? -1 : sel > index ? sel - 1 : sel;
            });
            result = combo->count();
            break;
        case CB_RESETCONTENT:
            combo->clear();
            combo->setEditText(QString());
            m_bTyped = false;
            result = 0;
            break;
        case CB_SETCURSEL:
            m_bTyped = false;
            if (index < 0 || index >= combo->count()) {
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
            } else {
                combo->setCurrentIndex(index);
                // Needed even when the index does not change: after typing, Qt may still hold this
                // index as current while the field shows the typed text.
                combo->setEditText(combo->itemText(index));
                result = index;
            }
            break;
        case CB_GETCURSEL:
            return CurSel();
        case CB_GETCOUNT:
            return combo->count();
        case CB_GETLBTEXT:
            if (index < 0 || index >= combo->count()) return CB_ERR;
            return CopyText(combo->itemText(index), lParam);
        case CB_GETLBTEXTLEN:
            if (index < 0 || index >= combo->count()) return CB_ERR;
            return combo->itemText(index).toUtf8().size();
        default:
            return Control::WindowProc(message, wParam, lParam);
        }
        // Records the program's selection as already known, so that the operator's pick of the
        // same item sends no CBN_SELCHANGE.
        m_nShownSel = CurSel();
        return result;
    }

    CString GetText() const override { return FromQt(Combo()->currentText()); }
    void SetText(const CString& text) override {
        Combo()->setEditText(ToQt(text));
        // A text set by the program counts as typed: CB_GETCURSEL then answers CB_ERR even if an
        // item has the same text, and the next pick of an item counts as a change.
        m_bTyped = true;
        m_nShownSel = -1;
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(m_pWidget); }
    LRESULT CurSel() const { return m_bTyped ? CB_ERR : Combo()->currentIndex(); }

    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < Combo()->count(); ++i) items << Combo()->itemText(i);
        return items;
    }

    LRESULT Insert(int index, LPARAM text) {
        if (index < 0 || index > Combo()->count()) return CB_ERR;
        KeepSelection([&](int sel) {
            Combo()->insertItem(index, ToQt(reinterpret_cast<LPCTSTR>(text)));
            // An item put at or before the selected one pushes it down: inserting at 1 with 1
            // selected gives 2. With no selection, -1 stays -1.
            return sel >= index ? sel + 1 : sel;
        });
        return index;
    }

    // Qt moves the current item and its text when items come and go (it even selects
    // the first item put into an empty box); the edit field keeps its text here, and
    // the selection moves only as the items do.
    template <class Change> void KeepSelection(Change change) {
        QComboBox* combo = Combo();
        QString text = combo->currentText();
        // The old position is read before change runs, and change returns where that item is
        // afterwards. While text is typed, -1 goes in and Qt's own index is left alone, since
        // CurSel ignores it.
        int wanted = change(m_bTyped ? -1 : combo->currentIndex());
        if (!m_bTyped && combo->currentIndex() != wanted) combo->setCurrentIndex(wanted);
        // Comes last, because setCurrentIndex also rewrites the edit field.
        if (combo->currentText() != text) combo->setEditText(text);
    }

    void OnChosen(int index) {
        m_bTyped = false;
        Combo()->setEditText(Combo()->itemText(index));
        // Typing sets m_nShownSel to -1, so picking item 2, typing and picking 2 again notifies
        // twice, while picking 2 twice in a row notifies once.
        bool changed = index != m_nShownSel;
        m_nShownSel = index;
        // Sent last, so that a handler that asks for the selection or changes it finds the new
        // state in place.
        if (changed) Notify(CBN_SELCHANGE);
    }

    bool m_bTyped = false;  // the edit field holds typed text, no chosen item
    int m_nShownSel = -1;   // the selected position after the last change
};

}  // namespace

DialogBaseUnits AfxGetDialogBaseUnits(const QFont& font) {
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Half of the average width of a letter pair, rounded up: a width of 364 gives 14 and then 7,
    // a width of 390 gives 15 and then 8.
    return {(width / 26 + 1) / 2, metrics.height()};
}

QFont AfxGetDialogFont(const DialogTemplate& dialogTemplate) {
    QString family = ToQt(dialogTemplate.fontName);
    if (family.isEmpty() || family == "MS Sans Serif" || family == "MS Shell Dlg") family = "Sans Serif";
    QFont font(family, dialogTemplate.fontSize > 0 ? dialogTemplate.fontSize : 8);
    font.setStyleHint(QFont::SansSerif);
    if (dialogTemplate.fontWeight >= 700) font.setBold(true);
    font.setItalic(dialogTemplate.fontItalic);
    return font;
}

std::unique_ptr<CWnd> AfxCreateControl(const DialogItemTemplate& item, CDialog& dialog, QWidget* parent,
                                       const DialogBaseUnits& units) {
    QRect rect = units.ToPixels(item.x, item.y, item.cx, item.cy);
    std::unique_ptr<CWnd> control;
    if (item.windowClass == "Button") {
        if ((item.style & 0xF) == BS_GROUPBOX)
            control = std::make_unique<GroupBox>(item, dialog, new QGroupBox(parent));
        else
            control = std::make_unique<Button>(item, dialog, new QPushButton(parent));
    } else if (item.windowClass == "Static") {
        if ((item.style & 0x1F) == SS_ETCHEDHORZ) {
            control = std::make_unique<Separator>(item, dialog, new QFrame(parent));
            rect.setHeight(2);
        } else {
            auto* label = new QLabel(parent);
            control = std::make_unique<StaticText>(item, dialog, label);
            // The system font runs wider than the one the templates were laid out
            // with: a one-line text may run past its box rather than wrap or be cut.
            if (item.text.find('\n') == std::string::npos) {
                label->setWordWrap(false);
                rect.setWidth(std::max(rect.width(), label->sizeHint().width()));
            }
        }
    } else if (item.windowClass == "Edit") {
        control = std::make_unique<Edit>(item, dialog, new QLineEdit(parent));
    } else if (item.windowClass == "ListBox") {
        // ListWidget declares no constructor that takes a parent, so the parent is set afterwards.
        control = std::make_unique<ListBox>(item, dialog, new ListWidget);
        control->GetWidget()->setParent(parent);
    } else {
        auto* combo = new QComboBox(parent);
        // Takes the full height before rect shrinks to the closed box below, as the number of
        // visible rows comes from it.
        control = std::make_unique<ComboBox>(item, dialog, combo, rect.height());
        // The template's height is the dropped-down list's; the box itself is one line.
        rect.setHeight(combo->sizeHint().height());
    }
    QWidget* widget = control->GetWidget();
    widget->setGeometry(rect);
    widget->setEnabled(!(item.style & WS_DISABLED));
    widget->setVisible(item.style & WS_VISIBLE);
    bool focusable = item.windowClass != "Static" && (item.style & 0xF) != BS_GROUPBOX;
    // A control without WS_TABSTOP can still be given the focus by a click, but Tab passes it by.
    widget->setFocusPolicy(!focusable ? Qt::NoFocus : (item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return control;
}
