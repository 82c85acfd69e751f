#pragma once
// What the document window takes from its selection for the word list,
// and the readers of the lists the insertion windows show: the Unicode
// list and the HTML list the indent window builds.  Pure text, so the
// readers are tested and fuzzed without a screen.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vh {
struct HeldWordListState;
struct NameSizeChoice;
struct TextArrayEdition;
}

namespace vh::pagewright {

class Pagewright;
class mdiDocForm;
struct TagPair;

// The word list's pieces of a selection: its first 128 characters split
// at CR and LF, each without leading and trailing blanks; empty pieces
// are left out.
QStringList wordListPieces(const QString &selection);

struct UnicodeEntry {
  QString description;
  QString code;  // empty when the description has no code line
};
// The pairs of "Unicode.lst": empty lines and lines beginning ";" are
// skipped, the others alternate description and code.  nullopt for bytes
// that are no list of lines (a NUL byte).
std::optional<QList<UnicodeEntry>> readUnicodeList(const QByteArray &bytes);

// The list the indent window writes: option 1 to 8 a list of `count`
// items (1 to 256) with the option's mark, 9 the block quote.
QString indentListHtml(int option, int count);
// The count in the indent window's box: a number from 1 to 256 rounded
// to a whole number, else 1.
int indentItemCount(const QString &typed);

// The simple font types' tags: a FONT face, a heading of the size and the
// attribute's tag, closed in reverse order.
TagPair simpleFontTags(const NameSizeChoice &choice);
// Characters as numeric references of the source ("&#8211;").
QString numericReferences(const QString &characters);

// The spacing window's value of an entry ("  1.5" gives 1.5).
double spacingValue(const QString &entry);

// The program's held word list, for the run.
HeldWordListState &heldWords();
// The held word list shown to pick an entry; its file, autosave and
// place kept in the settings.
QString PickFromHeldWordList(Pagewright &g, QWidget *parent = nullptr);
// The same for a shared window asking through the host: the host value
// "HeldWordListText" joins the list, the pick goes to "WordListPick".
void ShowHeldWordListForHost(Pagewright &g);
// The text array window in this program's form.
TextArrayEdition pagewrightTextArrayEdition(Pagewright &g);
// The formatting and symbol commands of a document window.
void buildFormatCommands(mdiDocForm &doc, Pagewright &g, QHash<QString, std::function<void()>> &commands);

}  // namespace vh::pagewright
