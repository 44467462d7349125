// The resource script: dialog templates, their initialisation data and icons, read
// from the script in the usual resource-script syntax that is built into the program.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "afxexcept.h"
#include "afxtypes.h"

// One control statement, with the style bits the statement's defaults add.
struct DialogItemTemplate {
    std::string windowClass;  // "Button", "Edit", "Static", "ListBox", "ComboBox"
    std::string text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
};

// A combo or list box item of a DLGINIT block.
struct DialogInitItem {
    int controlId = 0;
    UINT message = 0;  // CB_ADDSTRING or LB_ADDSTRING
    std::string text;
};

struct DialogTemplate {
    UINT id = 0;
    bool extended = false;  // DIALOGEX
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    std::string caption;
    int fontSize = 0;
    std::string fontName;
    int fontWeight = 0;
    bool fontItalic = false;
    int fontCharset = 1;
    std::vector<DialogItemTemplate> items;  // in template (tab) order
    std::vector<DialogInitItem> initItems;   // from the DLGINIT of the same number
};

// A script that cannot be read; the text names the file, line and resource.
class CResourceException : public CSimpleException {
public:
    using CSimpleException::CSimpleException;
};

class ResourceScript {
public:
    // Throws CResourceException* on the first statement it cannot read.
    static ResourceScript Parse(std::string_view text, const std::string& fileName);

    const DialogTemplate* FindDialog(UINT id) const;
    const std::map<UINT, DialogTemplate>& Dialogs() const { return m_dialogs; }
    // The icon's file name as the script gives it.
    const std::string* FindIcon(UINT id) const;
    // Adds the other script's resources; a number this script has already keeps its own.
    void Merge(ResourceScript&& other);

private:
    std::map<UINT, DialogTemplate> m_dialogs;
    std::map<UINT, std::string> m_icons;
};

// The program's own script (res/kestrovan.rc, built in), read once at start;
// throws CResourceException* when it cannot be read.
void AfxLoadResources();
const ResourceScript& AfxGetResources();
