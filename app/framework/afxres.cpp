/*
 * Turns the text of resource scripts into dialog templates and icon file names that are looked up
 * by number. A parser holding one token of lookahead walks the script: its top loop picks a reader
 * by resource type, and the readers consume tokens through small expect and accept helpers. List
 * entries for controls are gathered apart and attached to their dialogs once the whole script has
 * been read. Scripts built into the program are parsed on first use, merged into one object and
 * kept in a function-local static. A syntax error ends the parse with a thrown CResourceException
 * that names the script and line.
 */
#include "afxres.h"

#include <QFile>
#include <cctype>
#include <optional>

namespace {

enum class TokenKind { End, Number, String, Name, Punct };

// For a number, text keeps the digits as written so that an error can quote them, and value holds
// the result. A default token is the end of the script.
struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;  // a name, a punctuation mark, or a string's bytes
    long value = 0;
    int line = 0;
};

// The script's own #include and #define lines are skipped, so a symbolic name works only if it is
// listed here, spelled in the same case. Values are kept as DWORD; ExpectInt casts them back to
// int, which restores a negative ID.
const std::map<std::string, DWORD>& Symbols() {
    static const std::map<std::string, DWORD> symbols = {
        {"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}, {"IDC_STATIC", static_cast<DWORD>(IDC_STATIC)},
        {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD}, {"WS_VISIBLE", WS_VISIBLE},
        {"WS_DISABLED", WS_DISABLED}, {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER},
        {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL}, {"WS_SYSMENU", WS_SYSMENU},
        {"WS_GROUP", WS_GROUP}, {"WS_TABSTOP", WS_TABSTOP}, {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE},
        {"WS_EX_RIGHT", WS_EX_RIGHT}, {"DS_SETFONT", DS_SETFONT}, {"DS_MODALFRAME", DS_MODALFRAME},
        {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
        {"BS_GROUPBOX", BS_GROUPBOX}, {"BS_FLAT", BS_FLAT}, {"SS_LEFT", SS_LEFT},
        {"SS_ETCHEDHORZ", SS_ETCHEDHORZ}, {"ES_LEFT", ES_LEFT}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
        {"ES_PASSWORD", ES_PASSWORD},
        {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
        {"CBS_SIMPLE", CBS_SIMPLE}, {"CBS_DROPDOWN", CBS_DROPDOWN}, {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
        {"CBS_SORT", CBS_SORT},
    };
    return symbols;
}

// What a control statement stands for: its window class and the styles the
// statement adds of its own. `typeIfNoStyle` applies only when the statement gives
// no style (a combo box is CBS_SIMPLE unless it says otherwise).
struct ControlStatement {
    const char* windowClass;
    // True when the statement starts with a quoted text before its ID, as in LTEXT "Name", 5, ...;
    // an EDITTEXT goes straight to the ID.
    bool hasText;
    DWORD defaultStyle;
    DWORD typeIfNoStyle;
};

// ReadControl adds WS_CHILD and WS_VISIBLE to each of these, so they are not repeated here. A
// statement missing from this table fails the parse.
const std::map<std::string, ControlStatement>& ControlStatements() {
    static const std::map<std::string, ControlStatement> statements = {
        {"LTEXT", {"Static", true, SS_LEFT | WS_GROUP, 0}},
        {"PUSHBUTTON", {"Button", true, BS_PUSHBUTTON | WS_TABSTOP, 0}},
        {"DEFPUSHBUTTON", {"Button", true, BS_DEFPUSHBUTTON | WS_TABSTOP, 0}},
        {"GROUPBOX", {"Button", true, BS_GROUPBOX, 0}},
        {"EDITTEXT", {"Edit", false, ES_LEFT | WS_BORDER | WS_TABSTOP, 0}},
        {"LISTBOX", {"ListBox", false, LBS_NOTIFY | WS_BORDER, 0}},
        {"COMBOBOX", {"ComboBox", false, WS_TABSTOP, CBS_SIMPLE}},
    };
    return statements;
}

// Compares without regard to case and returns the spelling used in the table above, so "BUTTON"
// and "button" both give "Button" and later code can compare exactly.
std::optional<std::string> CanonicalClass(const std::string& name) {
    for (const char* known : {"Static", "Button", "Edit", "ListBox", "ComboBox"}) {
        std::string a = name, b = known;
        for (auto& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (auto& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (a == b) return std::string(known);
    }
    return std::nullopt;
}

class Parser {
public:
    // Reads the first token at once, because every reader expects m_token to hold the next
    // unconsumed one. The text is only viewed, so it must outlive the parser.
    Parser(std::string_view text, std::string fileName) : m_text(text), m_fileName(std::move(fileName)) { Next(); }

    // A dialog number may occur once per script, while a repeated ICON or DLGINIT number replaces
    // the earlier one.
    void Run(std::map<UINT, DialogTemplate>& dialogs, std::map<UINT, std::string>& icons) {
        std::map<UINT, std::vector<DialogInitItem>> inits;
        std::map<UINT, int> initLines;
        while (m_token.kind != TokenKind::End) {
            // Cleared first, so that an error in the next resource number is not blamed on the
            // resource before it.
            m_resource.clear();
            int line = m_token.line;
            UINT id = static_cast<UINT>(ExpectNumber("a resource number"));
            m_resource = std::to_string(id);
            std::string type = ExpectName("a resource type");
            if (type == "ICON") {
                icons[id] = ExpectString("the icon's file name");
            } else if (type == "DIALOG" || type == "DIALOGEX") {
                m_resource = "template " + std::to_string(id);
                if (dialogs.count(id)) Fail("defined twice", line);
                dialogs[id] = ReadDialog(id, type == "DIALOGEX");
            } else if (type == "DLGINIT") {
                m_resource = "DLGINIT " + std::to_string(id);
                inits[id] = ReadDialogInit();
                initLines[id] = line;
            } else {
                // The type name is already consumed and the current token may be on a later line,
                // so the error uses the line of the token just read.
                Fail("unknown resource type \"" + type + "\"", m_lastLine);
            }
        }
        // Done after the loop because a DLGINIT block may stand before its dialog in the script. A
        // block whose number matches no dialog is an error, reported at the block's own first
        // line.
        for (auto& [id, items] : inits) {
            auto dialog = dialogs.find(id);
            if (dialog == dialogs.end()) {
                m_resource = "DLGINIT " + std::to_string(id);
                Fail("no template of that number", initLines[id]);
            }
            dialog->second.initItems = std::move(items);
        }
    }

private:
    DialogTemplate ReadDialog(UINT id, bool extended) {
        DialogTemplate d;
        d.id = id;
        d.extended = extended;
        ReadRect(d.x, d.y, d.cx, d.cy);
        if (extended && AcceptPunct(",")) ExpectInt();  // help ID
        // The style of a dialog without a STYLE statement. STYLE replaces this value instead of
        // adding to it, since it is read with no defaults.
        d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        // The statements before BEGIN may come in any order, and a repeated one overrides the
        // earlier.
        for (;;) {
            std::string word = ExpectName("STYLE, CAPTION, FONT or BEGIN");
            if (word == "BEGIN") break;
            if (word == "STYLE") {
                d.style = ReadStyle(0, 0);
            } else if (word == "CAPTION") {
                d.caption = ExpectString("the caption");
            } else if (word == "FONT") {
                d.fontSize = ExpectInt();
                ExpectPunct(",");
                d.fontName = ExpectString("the font name");
                // Weight, italic and charset come together: once the comma after the font name is
                // there, all three must follow. Only DIALOGEX takes them.
                if (extended && AcceptPunct(",")) {
                    d.fontWeight = ExpectInt();
                    ExpectPunct(",");
                    d.fontItalic = ExpectInt() != 0;
                    ExpectPunct(",");
                    d.fontCharset = ExpectInt();
                }
            } else {
                Fail("unknown dialog statement \"" + word + "\"", m_lastLine);
            }
        }
        while (!AcceptName("END")) d.items.push_back(ReadControl(extended));
        return d;
    }

    // CONTROL gives text, ID, class, style and then the rectangle; the other statements give the
    // rectangle first and may leave the style out. Both forms can end with an extended style and,
    // in DIALOGEX, a help ID that is read and dropped.
    DialogItemTemplate ReadControl(bool extended) {
        std::string statement = ExpectName("a control statement or END");
        DialogItemTemplate item;
        DWORD defaults = WS_CHILD | WS_VISIBLE;
        DWORD typeIfNoStyle = 0;
        if (statement == "CONTROL") {
            item.text = ExpectString("the control's text");
            ExpectPunct(",");
            item.id = ExpectInt();
            ExpectPunct(",");
            std::string className = ExpectString("the window class");
            auto canonical = CanonicalClass(className);
            if (!canonical) Fail("unknown window class \"" + className + "\"", m_lastLine);
            item.windowClass = *canonical;
            ExpectPunct(",");
            item.style = ReadStyle(defaults, 0);
            ExpectPunct(",");
            ReadRect(item.x, item.y, item.cx, item.cy);
        } else {
            auto known = ControlStatements().find(statement);
            if (known == ControlStatements().end()) Fail("unknown control statement \"" + statement + "\"", m_lastLine);
            const ControlStatement& s = known->second;
            item.windowClass = s.windowClass;
            if (s.hasText) {
                item.text = ExpectString("the control's text");
                ExpectPunct(",");
            }
            item.id = ExpectInt();
            ExpectPunct(",");
            ReadRect(item.x, item.y, item.cx, item.cy);
            defaults |= s.defaultStyle;
            typeIfNoStyle = s.typeIfNoStyle;
            // The fallback type is left out when a style is given, because combo box types are
            // values and not separate bits: in Win32, CBS_SIMPLE (1) joined to CBS_DROPDOWN (2)
            // would make CBS_DROPDOWNLIST (3).
            item.style = AcceptPunct(",") ? ReadStyle(defaults, 0) : defaults | typeIfNoStyle;
        }
        if (AcceptPunct(",")) item.exStyle = ReadStyle(0, 0);
        if (extended && AcceptPunct(",")) ExpectInt();  // help ID
        return item;
    }

    // Commas are consumed only between the four numbers. The one after the height is left to the
    // caller, for which it announces an optional part.
    void ReadRect(int& x, int& y, int& cx, int& cy) {
        for (int* value : {&x, &y, &cx}) {
            *value = ExpectInt();
            ExpectPunct(",");
        }
        cy = ExpectInt();
    }

    // Styles joined by "|"; "NOT X" removes X, also from the statement's defaults.
    DWORD ReadStyle(DWORD defaults, DWORD removed) {
        DWORD added = 0;
        do {
            bool negate = AcceptName("NOT");
            DWORD value = ReadStyleTerm();
            (negate ? removed : added) |= value;
        } while (AcceptPunct("|"));
        // Removal comes last, so the order of the terms does not matter. For an LTEXT with "NOT
        // WS_GROUP | WS_BORDER", the default WS_GROUP goes, WS_BORDER is added, and WS_CHILD and
        // WS_VISIBLE stay.
        return (defaults | added) & ~removed;
    }

    DWORD ReadStyleTerm() {
        if (m_token.kind == TokenKind::Number) return static_cast<DWORD>(ExpectNumber("a style"));
        if (AcceptPunct("(")) {
            // A group in parentheses is worked out by itself with no defaults, so a NOT inside it
            // cancels only styles named in the same group.
            DWORD value = ReadStyle(0, 0);
            ExpectPunct(")");
            return value;
        }
        std::string name = ExpectName("a style");
        auto symbol = Symbols().find(name);
        if (symbol == Symbols().end()) Fail("unknown name \"" + name + "\"", m_lastLine);
        return symbol->second;
    }

    // Words and strings of bytes, as resource editors write them: for each item the
    // control ID, the message, a 32-bit length, then the text's bytes with its NUL.
    std::vector<DialogInitItem> ReadDialogInit() {
        int line = m_lastLine;
        ExpectName("BEGIN");
        // All data is first joined into one run of bytes, because item boundaries need not match
        // token boundaries. A number adds two bytes, low byte first, and a string adds its bytes
        // as they are.
        std::string bytes;
        while (!AcceptName("END")) {
            if (m_token.kind == TokenKind::String) {
                bytes += ExpectString("data");
            } else {
                long word = ExpectNumber("a word of data");
                bytes += static_cast<char>(word & 0xff);
                bytes += static_cast<char>((word >> 8) & 0xff);
            }
            AcceptPunct(",");
        }
        std::vector<DialogInitItem> items;
        size_t at = 0;
        // Reads two bytes, low first. The casts to unsigned char keep a byte of 0x80 or more from
        // being sign-extended into the high bits. The caller must have checked that both bytes
        // exist.
        auto word = [&](size_t i) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8));
        };
        // For 5, 0x403, 4, 0, "abc\000", 0 the header takes 8 bytes: control 5, a combo box
        // message, length 4. The next 4 bytes give "abc" and its NUL, and the word at offset 12 is
        // the 0 that ends the list.
        for (;;) {
            if (at + 2 > bytes.size()) Fail("data ends without the closing 0", line);
            DialogInitItem item;
            item.controlId = static_cast<int>(word(at));
            if (item.controlId == 0) break;
            // The eight bytes are the ID, the message and the two words of the length; the reads
            // below rely on this check.
            if (at + 8 > bytes.size()) Fail("item of control " + std::to_string(item.controlId) + " is cut short", line);
            // The data keeps the 16-bit message numbers: 0x403 adds to a combo box,
            // 0x401 to a list box.
            unsigned message = word(at + 2);
            if (message != 0x403 && message != 0x401)
                Fail("item of control " + std::to_string(item.controlId) + " has an unknown message", line);
            item.message = message == 0x403 ? CB_ADDSTRING : LB_ADDSTRING;
            // The low word of the length comes first.
            size_t length = word(at + 4) | (word(at + 6) << 16);
            at += 8;
            if (at + length > bytes.size()) Fail("item of control " + std::to_string(item.controlId) + " is cut short", line);
            item.text = bytes.substr(at, length);
            // The stored length counts the closing NUL, so the text is cut at the first NUL; a
            // text without one is kept whole.
            item.text.resize(item.text.find('\0') == std::string::npos ? item.text.size() : item.text.find('\0'));
            at += length;
            items.push_back(std::move(item));
        }
        return items;
    }

    // Tokens.
    // Names the line of the current token, or with `line` another one (that of the
    // name just read, or of a whole resource).
    [[noreturn]] void Fail(const std::string& what, int line = 0) const {
        // Lines are counted from 1, so 0 is free to mean the current token. A message reads like
        // "name.rc:12: template 101: defined twice".
        std::string where = m_fileName + ":" + std::to_string(line ? line : m_token.line) + ": ";
        if (!m_resource.empty()) where += m_resource + ": ";
        throw new CResourceException(CString(where + what));
    }

    // Words the current token for the "but found" part of an error. A string's contents are left
    // out.
    std::string Describe() const {
        switch (m_token.kind) {
        case TokenKind::End: return "the end of the script";
        case TokenKind::String: return "a string";
        default: return "\"" + m_token.text + "\"";
        }
    }

    long ExpectNumber(const char* what) {
        if (m_token.kind != TokenKind::Number) Fail(std::string("expected ") + what + " but found " + Describe());
        long value = m_token.value;
        Next();
        return value;
    }

    // Takes a listed name or a number with an optional minus. The sign has to be handled here
    // because Next delivers "-" as a mark of its own.
    int ExpectInt() {
        if (m_token.kind == TokenKind::Name) {
            auto symbol = Symbols().find(m_token.text);
            if (symbol == Symbols().end()) Fail("unknown name \"" + m_token.text + "\"");
            Next();
            return static_cast<int>(symbol->second);
        }
        bool negative = AcceptPunct("-");
        long value = ExpectNumber("a number");
        return static_cast<int>(negative ? -value : value);
    }

    std::string ExpectString(const char* what) {
        if (m_token.kind != TokenKind::String) Fail(std::string("expected ") + what + " but found " + Describe());
        std::string text = m_token.text;
        Next();
        return text;
    }

    std::string ExpectName(const char* what) {
        if (m_token.kind != TokenKind::Name) Fail(std::string("expected ") + what + " but found " + Describe());
        std::string name = m_token.text;
        Next();
        return name;
    }

    void ExpectPunct(const char* mark) {
        if (!AcceptPunct(mark)) Fail(std::string("expected \"") + mark + "\" but found " + Describe());
    }

    // Consumes the token only when it matches and otherwise changes nothing, so callers can use it
    // to test for optional parts.
    bool AcceptPunct(const char* mark) {
        if (m_token.kind != TokenKind::Punct || m_token.text != mark) return false;
        Next();
        return true;
    }

    bool AcceptName(const char* name) {
        if (m_token.kind != TokenKind::Name || m_token.text != name) return false;
        Next();
        return true;
    }

    // Replaces m_token with the next token and leaves m_pos just past it. At the end of the text
    // it yields End, however often it is called.
    void Next() {
        // Must be saved before the token is replaced: errors about a token already consumed report
        // this line.
        m_lastLine = m_token.line;
        SkipBlanks();
        m_token = Token{};
        // Set after the blanks are skipped and before the token is read, so an error inside a
        // string names the line the string is on.
        m_token.line = m_line;
        if (m_pos >= m_text.size()) return;
        char c = m_text[m_pos];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t used = 0;
            std::string rest(m_text.substr(m_pos, 24));
            // Base 0 lets the prefix decide: 0x10 is 16, 010 is octal 8, and 10 is ten. stol needs
            // a std::string, hence the short copy, and used tells how many characters belonged to
            // the number.
            m_token.value = std::stol(rest, &used, 0);
            m_pos += used;
            while (m_pos < m_text.size() && (m_text[m_pos] == 'L' || m_text[m_pos] == 'U')) ++m_pos;
            m_token.kind = TokenKind::Number;
            m_token.text = rest.substr(0, used);
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t start = m_pos;
            while (m_pos < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
                ++m_pos;
            m_token.kind = TokenKind::Name;
            m_token.text = std::string(m_text.substr(start, m_pos - start));
        } else if (c == '"') {
            m_token.kind = TokenKind::String;
            m_token.text = ReadStringBody();
        } else {
            // Any other character becomes a one-character mark; one that fits nowhere is rejected
            // by the reader that meets it.
            m_token.kind = TokenKind::Punct;
            m_token.text = std::string(1, c);
            ++m_pos;
        }
    }

    // Starts at the opening quote and ends just past the closing one. A string may not run over a
    // line end, so no lines need counting here.
    std::string ReadStringBody() {
        std::string text;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size() || m_text[m_pos] == '\n') Fail("a string is not closed");
            char c = m_text[m_pos++];
            if (c == '"') {
                if (m_pos < m_text.size() && m_text[m_pos] == '"') {  // "" stands for one quote
                    text += '"';
                    ++m_pos;
                    continue;
                }
                return text;
            }
            // A backslash that is the last character of the text is kept as it is; the next round
            // then reports the unclosed string.
            if (c != '\\' || m_pos >= m_text.size()) {
                text += c;
                continue;
            }
            char e = m_text[m_pos++];
            switch (e) {
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'r': text += '\r'; break;
            case '\\': text += '\\'; break;
            case '"': text += '"'; break;
            default:
                if (e >= '0' && e <= '7') {
                    // Up to three octal digits form one byte: \101 goes 1, 8, 65 and gives 'A'.
                    // The limit lets a digit that belongs to the text follow a full three-digit
                    // escape.
                    int value = e - '0';
                    for (int i = 0; i < 2 && m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '7'; ++i)
                        value = value * 8 + (m_text[m_pos++] - '0');
                    text += static_cast<char>(value);
                } else {
                    Fail(std::string("unknown escape \\") + e + " in a string");
                }
            }
        }
    }

    void SkipBlanks() {
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos];
            // A '#' counts as a preprocessor line only in the first column; anywhere else it ends
            // the blanks and becomes a mark.
            bool lineStart = m_pos == 0 || m_text[m_pos - 1] == '\n';
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++m_pos;
            } else if (m_text.substr(m_pos, 2) == "//" || (c == '#' && lineStart)) {
                while (m_pos < m_text.size() && m_text[m_pos] != '\n') ++m_pos;
            } else if (m_text.substr(m_pos, 2) == "/*") {
                size_t end = m_text.find("*/", m_pos + 2);
                size_t stop = end == std::string_view::npos ? m_text.size() : end + 2;
                // Line ends inside the comment are counted so that later errors name the right
                // line. An unclosed comment runs to the end of the text.
                for (size_t i = m_pos; i < stop; ++i) m_line += m_text[i] == '\n';
                m_pos = stop;
            } else {
                return;
            }
        }
    }

    std::string_view m_text;
    std::string m_fileName;
    size_t m_pos = 0;
    int m_line = 1;
    int m_lastLine = 1;  // of the token read last
    Token m_token;
    // The resource being read, put in front of error texts; empty between resources.
    std::string m_resource;
};

// Empty until both scripts have been parsed and merged without an error.
std::optional<ResourceScript>& Loaded() {
    static std::optional<ResourceScript> script;
    return script;
}

}  // namespace

ResourceScript ResourceScript::Parse(std::string_view text, const std::string& fileName) {
    ResourceScript script;
    Parser(text, fileName).Run(script.m_dialogs, script.m_icons);
    return script;
}

// The pointer refers into this script's map, so it is good only while the script lives; an unknown
// number gives nullptr.
const DialogTemplate* ResourceScript::FindDialog(UINT id) const {
    auto found = m_dialogs.find(id);
    return found == m_dialogs.end() ? nullptr : &found->second;
}

const std::string* ResourceScript::FindIcon(UINT id) const {
    auto found = m_icons.find(id);
    return found == m_icons.end() ? nullptr : &found->second;
}

// Qt requires Q_INIT_RESOURCE to be used outside any namespace, so this function stands apart from
// the unnamed one above.
static void InitResources() {
    Q_INIT_RESOURCE(kestrovan);
    Q_INIT_RESOURCE(framework);
}

// map::merge leaves entries that are already there untouched, so when both scripts define a
// number, the one merged first wins and no error is raised.
void ResourceScript::Merge(ResourceScript&& other) {
    m_dialogs.merge(other.m_dialogs);
    m_icons.merge(other.m_icons);
}

void AfxLoadResources() {
    if (Loaded()) return;
    InitResources();
    // The program's own script, then the framework's (the data-source dialog).
    ResourceScript all;
    for (const char* name : {"res/kestrovan.rc", "app/framework/datasource.rc"}) {
        QFile file(QString(":/") + name);
        if (!file.open(QIODevice::ReadOnly)) throw new CResourceException(CString(name) + ": not built into the program");
        const QByteArray text = file.readAll();
        all.Merge(ResourceScript::Parse(std::string_view(text.constData(), text.size()), name));
    }
    // Stored only at the end: if a script is absent or malformed, the exception leaves Loaded()
    // empty and the next call starts over.
    Loaded() = std::move(all);
}

// Loads on first use, so this call can throw the same exceptions as AfxLoadResources. Later calls
// return the same object.
const ResourceScript& AfxGetResources() {
    AfxLoadResources();
    return *Loaded();
}
