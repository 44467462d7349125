// The resource script read back: every template as the screens expect it, the
// combo items, the icon, dialog units, and clear errors for a broken script.
#include <QFontMetrics>
#include <QIcon>
#include <array>
#include <gtest/gtest.h>

#include "afxctl.h"
#include "afxres.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// LBS_SORT and CBS_SORT in these two styles are what make the add messages sort, so losing them
// would change the order of the lists on the screens.
constexpr DWORD kListStyle = kChild | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kComboStyle = kChild | CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate& Template(UINT id) {
    const DialogTemplate* t = AfxGetResources().FindDialog(id);
    EXPECT_NE(t, nullptr) << "template " << id;
    return *t;
}

// Looks a control up by its number within one template and returns a reference into the loaded
// resources, so nothing is copied.
const DialogItemTemplate& Item(UINT templateId, int id) {
    for (const DialogItemTemplate& item : Template(templateId).items)
        if (item.id == id) return item;
    ADD_FAILURE() << "template " << templateId << " has no control " << id;
    // After the failure is recorded, the caller still needs an object to compare. It is static
    // because a reference to a local one would be dead on return.
    static DialogItemTemplate none;
    return none;
}

TEST(ResourceScript, EveryTemplateHasItsCaptionSizeFontAndControlCount) {
    // Sizes are in dialog units, as the script writes them; the controls number includes static
    // texts, lines and group boxes.
    struct Case { UINT id; const char* caption; int cx, cy; size_t controls; bool extended; };
    const Case cases[] = {
        {110, "About", 185, 63, 3, false},      {111, "Pathes", 256, 169, 14, false},
        {112, "Stations", 196, 119, 9, false},  {113, "Bus times", 131, 143, 14, true},
        {116, "Bus type", 196, 119, 9, false},  {118, "Main", 232, 90, 9, false},
        {120, "Races builder", 271, 215, 16, false}, {121, "Bus", 256, 143, 13, false},
    };
    // and the framework's own data-source dialog
    EXPECT_EQ(AfxGetResources().Dialogs().size(), std::size(cases) + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DialogTemplate& t = Template(c.id);
        EXPECT_EQ(t.caption, c.caption);
        EXPECT_EQ(t.cx, c.cx);
        EXPECT_EQ(t.cy, c.cy);
        EXPECT_EQ(t.style, kDialogStyle);
        EXPECT_EQ(t.fontSize, 8);
        EXPECT_EQ(t.fontName, "MS Sans Serif");
        EXPECT_EQ(t.extended, c.extended);
        EXPECT_EQ(t.items.size(), c.controls);
    }
    // Only an extended template states a character set with its font, and 113 is the only one
    // here.
    EXPECT_EQ(Template(113).fontCharset, 1);
}

TEST(ResourceScript, ControlsKeepTheirKindsTextsPlacesAndStyles) {
    struct Case { UINT templateId; int id; const char* windowClass; const char* text; int x, y, cx, cy; DWORD style; DWORD exStyle; };
    // A selection that covers each window class used here, several button kinds and both extended
    // styles. The style is compared whole, so a flag too many fails like a missing one: "<" must
    // have no WS_TABSTOP.
    const Case cases[] = {
        {118, IDOK, "Button", "OK", 155, 55, 70, 14, kChild | BS_DEFPUSHBUTTON | BS_FLAT | WS_TABSTOP, 0},
        {118, 1097, "Static", "", 5, 50, 220, 1, kChild | SS_ETCHEDHORZ, 0},
        {110, 1011, "Static", "Product name: Kestrovan\nVersion: 1.0\nDate: 01.01.2006\nAutor: ", 5, 5, 175, 35,
         kChild | SS_LEFT | WS_GROUP, 0},
        {112, 1033, "ListBox", "", 5, 15, 115, 75, kListStyle, 0},
        {112, 1037, "Edit", "", 125, 50, 65, 15, kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0},
        {111, 1043, "ComboBox", "", 185, 15, 65, 112, kComboStyle, 0},
        {113, 1003, "ComboBox", "", 75, 80, 25, 112, kComboStyle, WS_EX_RIGHT | WS_EX_CLIENTEDGE},
        {113, 1028, "Static", "hour | min", 84, 72, 31, 8, kChild | SS_LEFT | WS_GROUP, 0},
        {120, 1077, "Button", "<", 130, 134, 10, 20, kChild | BS_PUSHBUTTON | BS_FLAT, 0},
        {120, 1092, "Button", "Relate pathes as union race", 5, 110, 260, 80, kChild | BS_GROUPBOX, 0},
        {121, 1096, "Button", "Delete", 170, 99, 81, 15, kChild | BS_FLAT | WS_TABSTOP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.templateId << "/" << c.id);
        const DialogItemTemplate& item = Item(c.templateId, c.id);
        EXPECT_EQ(item.windowClass, c.windowClass);
        EXPECT_EQ(item.text, c.text);
        // Compares the four numbers at once, so a failure shows the complete place and size.
        EXPECT_EQ((std::array{item.x, item.y, item.cx, item.cy}), (std::array{c.x, c.y, c.cx, c.cy}));
        EXPECT_EQ(item.style, c.style);
        EXPECT_EQ(item.exStyle, c.exStyle);
    }
}

TEST(ResourceScript, ControlsComeInTabOrder) {
    std::vector<int> ids;
    for (const DialogItemTemplate& item : Template(118).items) ids.push_back(item.id);
    // The tab order is simply the order of the controls in the template, so moving a line in the
    // script changes how the operator steps through the screen.
    EXPECT_EQ(ids, (std::vector<int>{IDOK, 1002, 1003, 1004, 1005, 1006, 1007, 1097, 1098}));
}

TEST(ResourceScript, InitialisationDataGivesTheComboItemsInOrder) {
    // Collects the texts meant for one combo in script order, and on the way checks that each
    // entry of the template is an add message.
    auto texts = [](UINT templateId, int control) {
        std::vector<std::string> found;
        for (const DialogInitItem& item : Template(templateId).initItems) {
            EXPECT_EQ(item.message, CB_ADDSTRING);
            if (item.controlId == control) found.push_back(item.text);
        }
        return found;
    };
    const std::vector<std::string> oneToFive{"1", "2", "3", "4", "5"};
    std::vector<std::string> minutes, hours;
    // Pads to two digits: 7 gives "07" and 42 gives "42".
    for (int i = 0; i < 60; ++i) minutes.push_back((i < 10 ? "0" : "") + std::to_string(i));
    // The hours "00" to "23" are the first 24 of the minute texts.
    hours.assign(minutes.begin(), minutes.begin() + 24);
    EXPECT_EQ(texts(111, 1043), oneToFive);
    EXPECT_EQ(texts(111, 1044), oneToFive);
    EXPECT_EQ(texts(121, 1100), oneToFive);
    EXPECT_EQ(texts(121, 1102), oneToFive);
    EXPECT_EQ(texts(113, 1001), oneToFive);
    EXPECT_EQ(texts(113, 1002), minutes);
    EXPECT_EQ(texts(113, 1003), hours);
    EXPECT_TRUE(Template(112).initItems.empty());
}

TEST(ResourceScript, IconHasBothSizes) {
    const std::string* file = AfxGetResources().FindIcon(128);
    ASSERT_NE(file, nullptr);
    // The leading colon makes this a path into the resources built into the program, so the icon
    // file must be compiled in under that name.
    QIcon icon(":/res/" + QString::fromStdString(*file));
    QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

TEST(ResourceScript, ABrokenScriptIsAnErrorNamingTemplateAndLine) {
    const std::string header = "7 DIALOG 0, 0, 10, 10\nCAPTION \"x\"\nBEGIN\n";
    struct Case { std::string text; std::string error; };
    // In the DLGINIT case the item announces 4 bytes but only one two-byte word follows, so it is
    // reported as cut short, at the line where the DLGINIT begins.
    const Case cases[] = {
        {header + "    BUTTON \"OK\",1,0,0,5,5\nEND\n", "t.rc:4: template 7: unknown control statement \"BUTTON\""},
        {header + "    LTEXT \"open,1,0,0,5,5\nEND\n", "t.rc:4: template 7: a string is not closed"},
        {header + "    PUSHBUTTON \"OK\",1,0,0,5,5,BS_SHINY\nEND\n", "t.rc:4: template 7: unknown name \"BS_SHINY\""},
        {header + "    EDITTEXT 1,0,0,5\nEND\n", "t.rc:5: template 7: expected \",\" but found \"END\""},
        {header + "    LTEXT \"a\",1,0,0,5,5\n", "t.rc:5: template 7: expected a control statement or END but found the end"},
        {header + "END\n7 DLGINIT\nBEGIN\n 1, 0x403, 4, 0\n0x0031,\nEND\n", "t.rc:5: DLGINIT 7: item of control 1 is cut short"},
        {"9 DLGINIT\nBEGIN\n 0\nEND\n", "t.rc:1: DLGINIT 9: no template of that number"},
        {"8 MENU\n", "t.rc:1: 8: unknown resource type \"MENU\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ResourceScript::Parse(c.text, "t.rc");
            // Reached only if the parser accepts the broken script.
            ADD_FAILURE() << "no error";
        } catch (CException* e) {
            // Compares just the beginning, so the message may go on after the expected part.
            EXPECT_EQ(e->GetErrorText().str().substr(0, c.error.size()), c.error);
            e->Delete();
        }
    }
}

TEST(DialogUnits, BecomePixelsFromTheFontsAverageCharacterSize) {
    // A horizontal unit is a quarter of the average character width, a vertical one an eighth of
    // the height, and fractions are cut off: 5 across gives 5 * 6 / 4 = 7, 5 down gives 5 * 13 / 8
    // = 8, and 15 down gives 24.
    DialogBaseUnits units{6, 13};
    EXPECT_EQ(units.ToPixels(5, 5, 70, 15), QRect(7, 8, 105, 24));
    // 155 * 6 / 4 is 232.5 and becomes 232; 14 * 13 / 8 is 22.75 and becomes 22, so nothing is
    // rounded up.
    EXPECT_EQ(units.ToPixels(155, 55, 70, 14), QRect(232, 89, 105, 22));
    EXPECT_EQ(units.ToPixels(0, 0, 1, 1), QRect(0, 0, 1, 1));

    QFont font = AfxGetDialogFont(Template(118));
    EXPECT_EQ(font.pointSize(), 8);
    DialogBaseUnits system = AfxGetDialogBaseUnits(font);
    QFontMetrics metrics(font);
    EXPECT_EQ(system.cy, metrics.height());
    int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average over 52 letters, rounded to the nearest pixel: dividing by 26 gives twice the
    // average, and adding 1 before halving does the rounding. A width of 338 gives 13, then 14 / 2
    // = 7, for an average of 6.5.
    EXPECT_EQ(system.cx, (letters / 26 + 1) / 2);
}

}  // namespace
