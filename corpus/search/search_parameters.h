#pragma once
// The parameters of the advanced search: one value each for the whole run,
// kept in the corpus settings between runs and edited in frmParams.  The
// quick search, word lists, concordance and clusters read the delimiters,
// case and input lists from here too.

#include <QString>
#include <QStringList>
#include <array>

#include "corpus/search/strings.h"

namespace vh::corpus {

class CorpusSettings;

// 0 "Anywhere", 1 "At beginning", 2 "At end", 3 "Entire word".
const QStringList &searchPositionNames();
// 0 "Characters", 1 "Words".
const QStringList &interveningItemTypeNames();

// The texts of the dataset a search walks.
enum SearchRangeCode : int {
  JustCurrentText = 0,
  BranchOnly = 1,
  FromFirstFile = 2,
  FromHereToEnd = 3,
  CheckedFiles = 4,
};

struct InputList {
  bool use = false;
  QString file;
  QStringList items;
  // Set when the items came from the clipboard: the file no longer holds
  // them, so opening the window again must not read the file over them.
  bool fromClipboard = false;
};

struct SearchParameters {
  QString searchString1;
  QString searchString2;
  int searchPosition1 = 0;
  int searchPosition2 = 0;
  int frameSearch = 0;
  int allowIntervening = 1;
  int interveningItems = 4;  // negative: no test
  int interveningItemType = 0;
  int sentenceBoundary = 0;
  int flankingWords = 4;
  int returnSentences = 0;
  QString wordDelimiters = QStringLiteral("'\",.;:#");
  QString sentenceDelimiters = QStringLiteral(".!?");
  QString punctuation = QStringLiteral(".,:;!?\"#()[]");
  QString endOfLineCharacter;
  QString findDelimiterLeft = QStringLiteral("[");
  QString findDelimiterRight = QStringLiteral("]");
  int useDelimiters = 0;
  int ignoreCase = 1;
  int keepLineBreaks = 0;
  int listNoFinds = 0;
  int clearPrevious = 0;
  int showStatistics = 0;
  int useCocoa = 0;  // 1 on, any other value off
  int checkFileNameSection = 0;
  QString fileNameSection;
  std::array<InputList, 2> inputLists;
  int searchRange = JustCurrentText;
  int confirmParameters = 0;
  int selectFilesWithFinds = 0;

  // Set by other windows; shown in the parameters window's caption.
  int fastTextRetrieval = 0;
  QString parametersFileName;

  // The two values as the store last met them on their settings lines, so
  // that a save writes them only when the store changed them.
  mutable int fastTextRetrievalMet = 0;
  mutable int confirmParametersMet = 0;

  InputList &inputList(int n) { return inputLists[size_t(n - 1)]; }
  const InputList &inputList(int n) const { return inputLists[size_t(n - 1)]; }

  // The lines of the corpus settings that hold the parameters.  Reading
  // keeps the input lists' items (they live only for the program's run).
  void load(const CorpusSettings &settings);
  void save(CorpusSettings &settings) const;
  // The settings window sets the Fast Retrieval Mode and "Confirm
  // parameters" on their lines too: takes over what it set since the store
  // last read or wrote them.
  void takeSettingsWindowLines(const CorpusSettings &settings);

  DelimiterSettings delimiterSettings() const;
};

// ---- reading what the user typed

// The leading number of a typed text, rounded; 0 when there is none.
int typedNumber(const QString &text);
// Into 1 to 64.
int storedFlankingWords(const QString &text);
// Into the 16-bit range the settings line holds; negative values stay.
int storedInterveningItems(const QString &text);
// The first ticked range button in the order "From first file", "Branch
// only", "Just current text", "Checked files", "From here to end"; none
// ticked gives "From here to end".  ticked is indexed by range code.
int searchRangeFromButtons(const std::array<bool, 5> &ticked);

// ---- concluding

// The first of the four reasons the parameters cannot be concluded, or an
// empty text.
QString concludeProblem(const SearchParameters &parameters);
// Shows the reason and returns false, or adds the search strings to the
// history and returns true.
bool concludeParameters(const SearchParameters &parameters, QString &searchHistory);

// ---- search history: items each followed by CR, at most 128

QStringList historyItems(const QString &searchHistory);
QString historyText(const QStringList &items);
// Adds string 1, then string 2, while the history holds fewer than 128
// items and no item equals the string exactly.
void addToSearchHistory(QString &searchHistory, const QString &string1, const QString &string2);

// ---- input lists

enum class InputListLoad { NoFile, OnCdRom, Unreadable, Loaded };
// Reads the list's file into its items, which it replaces.  An empty path or
// a missing file leaves the items alone; so does a file on a CD-ROM (with
// the CD-ROM warning) or one that cannot be read (with its message).
InputListLoad loadInputList(InputList &list, const QString &commentIndicator);
// The clipboard text replaces the items and the list is put in use.
void fillInputListFromClipboard(InputList &list, const QString &clipboardText);
// "Word list 1 empty." when the list has no items; false then.
bool checkInputListUsable(const SearchParameters &parameters, int n);

// ---- other texts of the window

// Yes/No question; 1 for Yes, 0 for No.
int selectFilesWithFindsQuestion(int current);
QString parametersCaption(int fastTextRetrieval, const QString &parametersFileName);

}  // namespace vh::corpus
