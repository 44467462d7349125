/*
 * Turns one Jet SQL statement into text for SQLite or PostgreSQL, or throws Refused. Tokenize cuts
 * the text into tokens that keep every character, and Rewriter then edits those tokens in place:
 * it marks some as removed, changes the text of others and hangs aliases on them. The statement's
 * first word decides which edits apply, after which every statement has its plus signs classified
 * and is rendered. Render must come last, since it reads the marks, texts and suffixes that the
 * earlier steps leave behind.
 */
#include "jet_dialect.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace JetDialect {

namespace {

// Literal tokens keep their quotes and Bracketed tokens their brackets. Keywords, function names
// and plain names are all Word, so their role is worked out from the tokens around them.
enum class Kind { Space, Word, Bracketed, Literal, Number, Symbol };

struct Token {
    Kind kind;
    std::string text;
    // Tokens are marked and not erased, so the indexes held in m_sig stay valid through all the
    // rewriting steps.
    bool removed = false;
    std::string suffix;  // an alias the rewriter adds after the token
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Bytes from 0x80 up count as letters, so a name in UTF-8 stays one token. The unsigned parameter
// matters, because isalpha is undefined for negative values.
bool IsWordStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool IsWordChar(unsigned char c) { return IsWordStart(c) || std::isdigit(c); }

// Joining the token texts gives back the input exactly. The order of the tests matters: comment
// marks and two-character operators are tried before single symbols, or -- would pass as two minus
// signs and <= would split.
std::vector<Token> Tokenize(const std::string& sql) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    const std::size_t n = sql.size();
    while (i < n) {
        const unsigned char c = sql[i];
        std::size_t start = i;
        if (std::isspace(c)) {
            while (i < n && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
            tokens.push_back({Kind::Space, sql.substr(start, i - start), false, {}});
        } else if (c == '\'') {
            // '' inside a literal is an apostrophe of its text
            for (++i;; ++i) {
                if (i >= n) throw Refused("a text literal is not closed");
                if (sql[i] == '\'') {
                    // For 'it''s' the doubled quote is stepped over and the scan goes on, giving
                    // one token of seven characters.
                    if (i + 1 < n && sql[i + 1] == '\'') { ++i; continue; }
                    break;
                }
            }
            ++i;
            tokens.push_back({Kind::Literal, sql.substr(start, i - start), false, {}});
        } else if (c == '[') {
            // The first closing bracket ends the name, as there is no escape for one inside it.
            i = sql.find(']', i);
            if (i == std::string::npos) throw Refused("a bracketed name is not closed");
            ++i;
            if (i - start == 2) throw Refused("an empty bracketed name");
            tokens.push_back({Kind::Bracketed, sql.substr(start, i - start), false, {}});
        } else if (IsWordStart(c)) {
            while (i < n && IsWordChar(static_cast<unsigned char>(sql[i]))) ++i;
            tokens.push_back({Kind::Word, sql.substr(start, i - start), false, {}});
        } else if (std::isdigit(c)) {
            while (i < n && (std::isdigit(static_cast<unsigned char>(sql[i])) || sql[i] == '.')) ++i;
            tokens.push_back({Kind::Number, sql.substr(start, i - start), false, {}});
        } else if (sql.compare(i, 2, "--") == 0 || sql.compare(i, 2, "/*") == 0) {
            throw Refused("comments are not part of Jet SQL");
        } else if (sql.compare(i, 2, "<>") == 0 || sql.compare(i, 2, "<=") == 0 ||
                   sql.compare(i, 2, ">=") == 0) {
            i += 2;
            tokens.push_back({Kind::Symbol, sql.substr(start, 2), false, {}});
        } else if (std::string_view("(),.*+-/=<>;").find(static_cast<char>(c)) != std::string_view::npos) {
            ++i;
            tokens.push_back({Kind::Symbol, std::string(1, static_cast<char>(c)), false, {}});
        } else if (c == '"') {
            // Jet also delimits text with double quotes, but standard SQL uses them for names, so
            // passing one through could change the meaning.
            throw Refused("a double quote outside a text literal");
        } else {
            // This also refuses # around Jet dates, the & operator and ? parameter markers.
            throw Refused(std::string("the character '") + static_cast<char>(c) +
                          "' outside a text literal");
        }
    }
    return tokens;
}

// The rewriter works on significant tokens; spaces are kept for the output.
class Rewriter {
public:
    Rewriter(std::vector<Token> tokens, Engine engine) : m_tokens(std::move(tokens)), m_engine(engine) {
        for (std::size_t i = 0; i < m_tokens.size(); ++i)
            if (m_tokens[i].kind != Kind::Space) m_sig.push_back(i);
    }

    // The semicolon has to go first, because a LIMIT is appended at the very end. For SQLite,
    // SELECT TOP 5 name FROM bus; becomes SELECT name FROM bus LIMIT 5. A verb other than the
    // three tested here, such as INSERT, only has its plus signs classified and its names and Str
    // calls rendered.
    std::string Run() {
        DropClosingSemicolon();
        if (m_sig.empty()) throw Refused("the statement is empty");
        const std::string verb = Lower(Sig(0).text);
        std::string limit;
        if (verb == "delete") RewriteDelete();
        if (verb == "update") RewriteUpdateTargets();
        if (verb == "select") {
            limit = TakeTop();
            AliasComputedColumns();
        }
        ClassifyPlus(0, m_sig.size());
        std::string out = Render(0, m_sig.size());
        if (!limit.empty()) out += " LIMIT " + limit;
        return out;
    }

private:
    enum class Type { Text, Number, Unknown };

    // Positions called k count significant tokens only. They index m_sig, which in turn gives the
    // place in m_tokens.
    Token& Sig(std::size_t k) { return m_tokens[m_sig[k]]; }
    // The text must be given in lower case. Positions past the end and removed tokens simply do
    // not match, so callers may look ahead without a bounds check. Literals and bracketed names
    // never match, so [from] is not taken for the keyword.
    bool Is(std::size_t k, const char* text) {
        return k < m_sig.size() && !Sig(k).removed &&
               (Sig(k).kind == Kind::Symbol || Sig(k).kind == Kind::Word) && Lower(Sig(k).text) == text;
    }
    bool IsName(std::size_t k) {
        return k < m_sig.size() && (Sig(k).kind == Kind::Word || Sig(k).kind == Kind::Bracketed);
    }
    // Brackets are dropped and case is folded, so [Bus] and bus compare equal.
    static std::string NameOf(const Token& token) {
        if (token.kind == Kind::Bracketed) return Lower(token.text.substr(1, token.text.size() - 2));
        return Lower(token.text);
    }

    void DropClosingSemicolon() {
        for (std::size_t k = 0; k < m_sig.size(); ++k) {
            if (Sig(k).text != ";" || Sig(k).kind != Kind::Symbol) continue;
            if (k + 1 != m_sig.size()) throw Refused("only one statement can be run at a time");
            // Cutting the tokens here also drops any spaces after the semicolon. A second
            // semicolon is refused, since the first is then not the last significant token.
            m_tokens.resize(m_sig[k]);
            m_sig.pop_back();
        }
    }

    // The index just past the parenthesis that closes the one at k.
    std::size_t SkipParens(std::size_t k) {
        // The token at k must itself be an opening parenthesis, because depth has to rise to 1
        // before a closing one can bring it back to 0.
        int depth = 0;
        for (; k < m_sig.size(); ++k) {
            if (Is(k, "(")) ++depth;
            if (Is(k, ")") && --depth == 0) return k + 1;
        }
        throw Refused("a parenthesis is not closed");
    }

    // The first k >= from at parenthesis depth 0 that is the word, or the end.
    std::size_t FindTopLevel(std::size_t from, const char* word) {
        for (std::size_t k = from; k < m_sig.size();) {
            // Jumping over whole groups keeps a FROM or a comma inside a subquery or a function
            // call from being taken for the outer statement's own.
            if (Is(k, "(")) { k = SkipParens(k); continue; }
            if (Is(k, ")")) throw Refused("a parenthesis closes that was not opened");
            if (Is(k, word)) return k;
            ++k;
        }
        return m_sig.size();
    }

    void Remove(std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) Sig(k).removed = true;
    }

    // DELETE T.* FROM T, DELETE * FROM T and DELETE T.*, T.col FROM T all become
    // DELETE FROM T.
    void RewriteDelete() {
        const std::size_t from = FindTopLevel(1, "from");
        // When there is no FROM, FindTopLevel returns the token count, and this same test catches
        // it.
        if (from + 1 >= m_sig.size() || !IsName(from + 1)) throw Refused("DELETE names no table");
        const std::string table = NameOf(Sig(from + 1));
        for (std::size_t k = 1; k < from;) {
            if (Is(k, "*")) {
                ++k;
            } else if (IsName(k) && Is(k + 1, ".") && (Is(k + 2, "*") || IsName(k + 2))) {
                // The column list can be dropped because DELETE removes whole rows anyway, but a
                // list that names another table would mean something else.
                if (NameOf(Sig(k)) != table)
                    throw Refused("DELETE names a column of a table it does not delete from");
                k += 3;
            } else {
                throw Refused("DELETE lists something other than the table's columns");
            }
            if (k < from && !Is(k, ",")) throw Refused("DELETE lists something other than the table's columns");
            if (k < from) ++k;
        }
        Remove(1, from);
    }

    // UPDATE T SET T.col = ... : neither engine takes a qualified target column.
    void RewriteUpdateTargets() {
        if (!IsName(1) || !Is(2, "set")) throw Refused("UPDATE must name one table and then SET");
        const std::string table = NameOf(Sig(1));
        const std::size_t end = FindTopLevel(3, "where");
        for (std::size_t k = 3; k < end;) {
            if (IsName(k) && Is(k + 1, ".") && IsName(k + 2)) {
                // For SQLite, UPDATE path SET path.name = 'A' WHERE path.path_id = 3 becomes
                // UPDATE path SET name = 'A' WHERE path.path_id = 3. Only the target at the start
                // of each assignment loses its table; expressions and the WHERE part keep theirs.
                if (NameOf(Sig(k)) != table) throw Refused("UPDATE sets a column of another table");
                Remove(k, k + 2);
            }
            std::size_t comma = FindTopLevel(k, ",");
            // The comma found may lie beyond WHERE, so the smaller position is taken, which ends
            // the loop.
            k = std::min(comma, end) + 1;
        }
    }

    // SELECT TOP n becomes a LIMIT at the end.
    std::string TakeTop() {
        if (!Is(1, "top")) return {};
        if (2 >= m_sig.size() || Sig(2).kind != Kind::Number ||
            Sig(2).text.find('.') != std::string::npos || Is(3, "percent"))
            throw Refused("TOP takes a whole number of rows");
        std::string n = Sig(2).text;
        // TOP and its number go, while the count is handed back for Run to append.
        Remove(1, 3);
        return n;
    }

    // Jet names an unnamed computed column Expr1000 and up by its position; both
    // engines name it otherwise.
    void AliasComputedColumns() {
        std::size_t k = 1;
        while (k < m_sig.size() && Sig(k).removed) ++k;
        if (Is(k, "distinct")) ++k;
        const std::size_t end = FindTopLevel(k, "from");
        // The counter moves on for plain columns too, since the number follows the position: in
        // SELECT name, Str(time) FROM bus the second column becomes Expr1001. The alias hangs on
        // the column's last token and so is written after the whole expression.
        for (int column = 0; k < end; ++column) {
            const std::size_t next = std::min(FindTopLevel(k, ","), end);
             if (!IsPlainColumn(k, next)) Sig(next - 1).suffix = " AS Expr" + std::to_string(1000 + column);
            k = next + 1;
        }
    }

    bool IsPlainColumn(std::size_t from, std::size_t to) {
        const std::size_t n = to - from;
        if (n == 1) return IsName(from) || Is(from, "*");
        if (n == 3) return IsName(from) && Is(from + 1, ".") && (IsName(from + 2) || Is(from + 2, "*"));
        return n >= 2 && Is(to - 2, "as") && IsName(to - 1);
    }

    // Types are guessed from the column name alone, whatever its table. A new column that takes
    // part in a + needs a rule here, or its statement is refused as Unknown.
    static Type TypeOfColumn(const std::string& column) {
        if (column == "name" || column == "description") return Type::Text;
        if (column == "time" || (column.size() > 3 && column.compare(column.size() - 3, 3, "_id") == 0))
            return Type::Number;
        return Type::Unknown;
    }

    // Parses the operand at k; returns the index past it and its type.
    std::optional<std::pair<std::size_t, Type>> Operand(std::size_t k) {
        if (k >= m_sig.size()) return std::nullopt;
        const Token& token = Sig(k);
        if (token.kind == Kind::Literal) return std::pair{k + 1, Type::Text};
        if (token.kind == Kind::Number) return std::pair{k + 1, Type::Number};
        if (Is(k, "(")) {
            const std::size_t end = SkipParens(k);
            return std::pair{end, ClassifyPlus(k + 1, end - 1)};
        }
        // A keyword before a parenthesis, as in IN (1 + 2), takes this path too. Its contents are
        // still classified, and the result is Unknown.
        if (token.kind == Kind::Word && Is(k + 1, "(")) {
            const std::size_t end = SkipParens(k + 1);
            ClassifyPlus(k + 2, end - 1);
            const std::string function = Lower(token.text);
            return std::pair{end, function == "str" || function == "trim" ? Type::Text : Type::Unknown};
        }
        if (IsName(k)) {
            // For a dotted name such as station.name, the last part decides the type.
            std::size_t last = k;
            while (Is(last + 1, ".") && IsName(last + 2)) last += 2;
            return std::pair{last + 1, TypeOfColumn(NameOf(Sig(last)))};
        }
        return std::nullopt;
    }

    // Turns each + between texts into ||, keeps + between numbers and refuses a +
    // between anything else. Returns the type of the range when it is one operand or
    // one chain of operands joined by +.
    Type ClassifyPlus(std::size_t from, std::size_t to) {
        // For example, name + ' ' + description has three texts and gets || twice, bus_id + 1
        // stays a sum, and name + 1 is refused as mixed. Tokens that are no operand, such as * or
        // a comma, are stepped over and end a chain.
        std::optional<Type> whole;
        for (std::size_t k = from; k < to;) {
            auto operand = Operand(k);
            if (!operand) { ++k; continue; }
            std::vector<std::size_t> pluses;
            Type type = operand->second;
            bool mixed = false;
            std::size_t end = operand->first;
            while (end < to && Is(end, "+")) {
                auto next = Operand(end + 1);
                if (!next) throw Refused("'+' without an operand after it");
                pluses.push_back(end);
                if (next->second != type) mixed = true;
                end = next->first;
            }
            if (!pluses.empty()) {
                if (mixed || type == Type::Unknown)
                    throw Refused("cannot tell whether '+' adds numbers or joins texts in \"" +
                                  Render(k, end) + "\"");
                if (type == Type::Text)
                    for (std::size_t p : pluses) Sig(p).text = "||";
            }
            // A type is reported only when a single chain fills the range. In (time * 2) the range
            // holds more than one, so the group counts as Unknown and a + next to it is refused.
            whole = (k == from && end == to) ? std::optional(type) : std::optional(Type::Unknown);
            k = end;
        }
        return whole.value_or(Type::Unknown);
    }

    std::string RenderName(const Token& token) {
        if (m_engine != Engine::PostgreSQL) return token.text;
        const std::string name = NameOf(token);
        // PostgreSQL matches quoted names exactly and folds unquoted ones to lower case. NameOf
        // has already lowered the name, so [Bus_ID] and bus_id both come out as "bus_id", which
        // requires lower-case names in the database.
        if (token.kind == Kind::Bracketed || IsSchemaName(name)) return '"' + name + '"';
        return token.text;
    }

    static bool IsSchemaName(const std::string& name) {
        static const char* const names[] = {
            "type", "station", "path", "race", "bus", "time", "bustype_id", "name", "station_id",
            "path_id", "race_id", "description", "bus_id", "time_id"};
        return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
    }

    // The text of significant tokens [from, to) with the spaces between them.
    std::string Render(std::size_t from, std::size_t to) {
        std::string out;
        for (std::size_t k = from; k < to; ++k) {
            // the spaces after a removed token go with it
            if (k > from && !Sig(k - 1).removed)
                for (std::size_t t = m_sig[k - 1] + 1; t < m_sig[k]; ++t) out += m_tokens[t].text;
            const Token& token = Sig(k);
            if (token.removed) continue;
            if (token.kind == Kind::Word && Lower(token.text) == "str" && Is(k + 1, "(")) {
                const std::size_t end = SkipParens(k + 1);
                // The argument goes through Render again, so names and nested Str calls inside it
                // are converted as well. Jumping to the closing parenthesis would lose a column
                // alias stored on it, so its suffix is added here.
                out += StrOf(Render(k + 2, end - 1)) + Sig(end - 1).suffix;
                k = end - 1;
            } else if (token.kind == Kind::Word || token.kind == Kind::Bracketed) {
                out += RenderName(token) + token.suffix;
            } else {
                out += token.text + token.suffix;
            }
        }
        return out;
    }

    // Jet's Str: decimal text with a blank before a number of 0 or more.
    std::string StrOf(const std::string& x) {
        // Str(5) gives a blank and 5, Str(-5) gives -5, and a null stays null because joining with
        // null yields null. The argument appears twice in the output, in parentheses so that an
        // expression such as a - b is compared and converted as a whole. SQLite's || turns numbers
        // into text itself, while the PostgreSQL form casts explicitly.
        if (m_engine == Engine::PostgreSQL)
            return "(CASE WHEN (" + x + ") >= 0 THEN ' ' ELSE '' END || CAST((" + x + ") AS text))";
        return "(CASE WHEN (" + x + ") >= 0 THEN ' ' ELSE '' END || (" + x + "))";
    }

    std::vector<Token> m_tokens;
    std::vector<std::size_t> m_sig;  // indexes of the significant tokens
    Engine m_engine;
};

}  // namespace

Engine EngineFromDbmsName(const std::string& dbmsName) {
    const std::string name = Lower(dbmsName);
    // A substring match in lower case accepts names with other words or a version around them.
    if (name.find("sqlite") != std::string::npos) return Engine::SQLite;
    if (name.find("postgres") != std::string::npos) return Engine::PostgreSQL;
    return Engine::PassThrough;
}

std::string Rewrite(const std::string& jetSql, Engine engine) {
    // This returns before tokenizing, so a pass-through statement is never refused, whatever
    // characters it holds.
    if (engine == Engine::PassThrough) return jetSql;
    return Rewriter(Tokenize(jetSql), engine).Run();
}

}  // namespace JetDialect
