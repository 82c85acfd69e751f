#include "corpus/search_parameters.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "common/platform/drives.h"
#include "common/platform/message_box.h"
#include "common/platform/positional_settings.h"
#include "corpus/corpus_messages.h"
#include "corpus/corpus_settings.h"
#include "corpus/word_delimiters.h"

namespace vh::corpus {

namespace {

// Settings lines of the parameters.
namespace pl {
constexpr int SearchString1 = 20, SearchString2 = 21, ListNoFinds = 24, SearchRange = 25;
constexpr int SentenceDelimiters = 27, WordDelimiters = 28, Punctuation = 29;
constexpr int InterveningItems = 30, InterveningItemType = 31, AllowIntervening = 32, IgnoreCase = 33;
constexpr int FlankingWords = 35, FindDelimiterLeft = 36, FindDelimiterRight = 37;
constexpr int SearchPosition1 = 38, SearchPosition2 = 39, FrameSearch = 42, SentenceBoundary = 43;
constexpr int UseInputList1 = 46, UseInputList2 = 47, UseCocoa = 48;
constexpr int ClearPrevious = 77, ParametersFileName = 78, UseDelimiters = 89;
constexpr int InputListFile1 = 130, InputListFile2 = 131;
constexpr int KeepLineBreaks = 132, ReturnSentences = 133, EndOfLineCharacter = 134, ShowStatistics = 135;
constexpr int FastTextRetrieval = 137, ConfirmParameters = 141;
constexpr int FileNameSection = 188, CheckFileNameSection = 189, SelectFilesWithFinds = 382;
}  // namespace pl

constexpr int kHistoryLimit = kSearchHistoryLines;

int flag(qint64 v) { return v != 0 ? 1 : 0; }

int clampInt(qint64 v, int lo, int hi) { return int(std::clamp<qint64>(v, lo, hi)); }

}  // namespace

const QStringList &searchPositionNames() {
  static const QStringList names{QStringLiteral("Anywhere"), QStringLiteral("At beginning"),
                                 QStringLiteral("At end"), QStringLiteral("Entire word")};
  return names;
}

const QStringList &interveningItemTypeNames() {
  static const QStringList names{QStringLiteral("Characters"), QStringLiteral("Words")};
  return names;
}

void SearchParameters::load(const CorpusSettings &s) {
  searchString1 = s.text(pl::SearchString1);
  searchString2 = s.text(pl::SearchString2);
  listNoFinds = flag(s.number(pl::ListNoFinds));
  searchRange = clampInt(s.number(pl::SearchRange), JustCurrentText, CheckedFiles);
  sentenceDelimiters = s.text(pl::SentenceDelimiters);
  wordDelimiters = s.text(pl::WordDelimiters);
  punctuation = s.text(pl::Punctuation);
  interveningItems = int(s.number(pl::InterveningItems));
  interveningItemType = clampInt(s.number(pl::InterveningItemType), 0, 1);
  allowIntervening = flag(s.number(pl::AllowIntervening));
  ignoreCase = flag(s.number(pl::IgnoreCase));
  flankingWords = clampInt(s.number(pl::FlankingWords), 1, 64);
  findDelimiterLeft = s.text(pl::FindDelimiterLeft);
  findDelimiterRight = s.text(pl::FindDelimiterRight);
  searchPosition1 = clampInt(s.number(pl::SearchPosition1), 0, 3);
  searchPosition2 = clampInt(s.number(pl::SearchPosition2), 0, 3);
  frameSearch = flag(s.number(pl::FrameSearch));
  sentenceBoundary = flag(s.number(pl::SentenceBoundary));
  inputLists[0].use = s.number(pl::UseInputList1) == 1;
  inputLists[1].use = s.number(pl::UseInputList2) == 1;
  useCocoa = int(s.number(pl::UseCocoa));
  clearPrevious = flag(s.number(pl::ClearPrevious));
  parametersFileName = s.text(pl::ParametersFileName);
  useDelimiters = flag(s.number(pl::UseDelimiters));
  for (int n = 0; n < 2; ++n) {
    const QString file = s.text(n == 0 ? pl::InputListFile1 : pl::InputListFile2);
    if (file != inputLists[size_t(n)].file)
      inputLists[size_t(n)].fromClipboard = false;
    inputLists[size_t(n)].file = file;
  }
  keepLineBreaks = flag(s.number(pl::KeepLineBreaks));
  returnSentences = flag(s.number(pl::ReturnSentences));
  endOfLineCharacter = s.text(pl::EndOfLineCharacter);
  showStatistics = flag(s.number(pl::ShowStatistics));
  fastTextRetrieval = int(s.number(pl::FastTextRetrieval));
  confirmParameters = flag(s.number(pl::ConfirmParameters));
  fileNameSection = s.text(pl::FileNameSection);
  checkFileNameSection = flag(s.number(pl::CheckFileNameSection));
  selectFilesWithFinds = flag(s.number(pl::SelectFilesWithFinds));
}

void SearchParameters::save(CorpusSettings &s) const {
  s.set(pl::SearchString1, searchString1);
  s.set(pl::SearchString2, searchString2);
  s.set(pl::ListNoFinds, listNoFinds);
  s.set(pl::SearchRange, searchRange);
  s.set(pl::SentenceDelimiters, sentenceDelimiters);
  s.set(pl::WordDelimiters, wordDelimiters);
  s.set(pl::Punctuation, punctuation);
  s.set(pl::InterveningItems, std::clamp(interveningItems, -32768, 32767));
  s.set(pl::InterveningItemType, interveningItemType);
  s.set(pl::AllowIntervening, allowIntervening);
  s.set(pl::IgnoreCase, ignoreCase);
  s.set(pl::FlankingWords, std::clamp(flankingWords, 1, 64));
  s.set(pl::FindDelimiterLeft, findDelimiterLeft);
  s.set(pl::FindDelimiterRight, findDelimiterRight);
  s.set(pl::SearchPosition1, searchPosition1);
  s.set(pl::SearchPosition2, searchPosition2);
  s.set(pl::FrameSearch, frameSearch);
  s.set(pl::SentenceBoundary, sentenceBoundary);
  s.set(pl::UseInputList1, inputLists[0].use ? 1 : 0);
  s.set(pl::UseInputList2, inputLists[1].use ? 1 : 0);
  s.set(pl::UseCocoa, useCocoa);
  s.set(pl::ClearPrevious, clearPrevious);
  s.set(pl::ParametersFileName, parametersFileName);
  s.set(pl::UseDelimiters, useDelimiters);
  s.set(pl::InputListFile1, inputLists[0].file);
  s.set(pl::InputListFile2, inputLists[1].file);
  s.set(pl::KeepLineBreaks, keepLineBreaks);
  s.set(pl::ReturnSentences, returnSentences);
  s.set(pl::EndOfLineCharacter, endOfLineCharacter);
  s.set(pl::ShowStatistics, showStatistics);
  s.set(pl::FastTextRetrieval, fastTextRetrieval);
  s.set(pl::ConfirmParameters, confirmParameters);
  s.set(pl::FileNameSection, fileNameSection);
  s.set(pl::CheckFileNameSection, checkFileNameSection);
  s.set(pl::SelectFilesWithFinds, selectFilesWithFinds);
}

DelimiterSettings SearchParameters::delimiterSettings() const {
  DelimiterSettings d;
  d.sentenceDelimiters = sentenceDelimiters;
  d.wordDelimiters = wordDelimiters;
  d.punctuation = punctuation;
  d.endOfLineCharacter = endOfLineCharacter;
  return d;
}

int typedNumber(const QString &text) {
  const double v = vh::leadingNumber(text.trimmed());
  if (!std::isfinite(v))
    return 0;
  return int(std::clamp(roundHalfEven(v), -2147483648.0, 2147483647.0));
}

int storedFlankingWords(const QString &text) { return std::clamp(typedNumber(text), 1, 64); }

int storedInterveningItems(const QString &text) { return std::clamp(typedNumber(text), -32768, 32767); }

int searchRangeFromButtons(const std::array<bool, 5> &ticked) {
  for (int code : {FromFirstFile, BranchOnly, JustCurrentText, CheckedFiles, FromHereToEnd})
    if (ticked[size_t(code)])
      return code;
  return FromHereToEnd;
}

QString concludeProblem(const SearchParameters &p) {
  const auto listReady = [&](int n) { return p.inputList(n).use && !p.inputList(n).items.isEmpty(); };
  // A string of blanks is stored trimmed, so it counts as no string.
  if (p.searchString1.trimmed().isEmpty() && !listReady(1))
    return QStringLiteral("You must enter a string for this search.");
  if (p.frameSearch == 1 && p.searchString2.trimmed().isEmpty() && !listReady(2))
    return QStringLiteral("A second string is necessary for a frame search.");
  if (p.inputList(1).use && p.inputList(1).items.isEmpty())
    return QStringLiteral("Input list 1 is empty.");
  if (p.inputList(2).use && p.inputList(2).items.isEmpty())
    return QStringLiteral("Input list 2 is empty.");
  return {};
}

bool concludeParameters(const SearchParameters &p, QString &searchHistory) {
  const QString problem = concludeProblem(p);
  if (!problem.isEmpty()) {
    msgBox(problem, mb::Information);
    return false;
  }
  addToSearchHistory(searchHistory, p.searchString1.trimmed(), p.searchString2.trimmed());
  return true;
}

QStringList historyItems(const QString &searchHistory) {
  QStringList items = searchHistory.split(QLatin1Char('\r'));
  items.removeLast();  // the text after the last CR is no item
  return items;
}

QString historyText(const QStringList &items) {
  QString text;
  for (const QString &item : items)
    text += item + QLatin1Char('\r');
  return text;
}

void addToSearchHistory(QString &searchHistory, const QString &string1, const QString &string2) {
  QStringList items = historyItems(searchHistory);
  for (const QString &s : {string1, string2}) {
    // An empty string (no second string) would only clutter the list.
    if (s.isEmpty() || items.size() >= kHistoryLimit || items.contains(s, Qt::CaseSensitive))
      continue;
    items << s;
  }
  searchHistory = historyText(items);
}

InputListLoad loadInputList(InputList &list, const QString &commentIndicator) {
  if (list.file.isEmpty() || !QFileInfo::exists(list.file))
    return InputListLoad::NoFile;
  const auto drive = driveOfPath(list.file);
  if (drive && drive->type == DriveType::CdRom) {
    warnFileOnCdRom(list.file);
    return InputListLoad::OnCdRom;
  }
  InputListRead read = readInputList(list.file, commentIndicator, ListLineRule::SkipEmpty);
  if (!read.ok) {
    showCannotLoadFile(list.file);
    return InputListLoad::Unreadable;
  }
  list.items = std::move(read.items);
  list.fromClipboard = false;
  return InputListLoad::Loaded;
}

void fillInputListFromClipboard(InputList &list, const QString &clipboardText) {
  list.items = itemsFromClipboardText(clipboardText);
  list.fromClipboard = true;
  list.use = true;
}

bool checkInputListUsable(const SearchParameters &p, int n) {
  if (!p.inputList(n).items.isEmpty())
    return true;
  msgBox(QStringLiteral("Word list %1 empty.").arg(n), mb::Information);
  return false;
}

int selectFilesWithFindsQuestion(int current) {
  const QString text = QStringLiteral("This option will select files on desktop with finds for search string.\r\n"
                                      "(desktop display must be in list mode)\r\n\r\nCurrent value: ") +
                       (current == 1 ? QStringLiteral("YES") : QStringLiteral("NO")) +
                       QStringLiteral("\r\n\r\nSelect any files with finds?");
  return msgBox(text, mb::YesNo + mb::Question) == mb::Yes ? 1 : 0;
}

QString parametersCaption(int fastTextRetrieval, const QString &parametersFileName) {
  return QStringLiteral("Fast retrieval mode: ") +
         (fastTextRetrieval == 1 ? QStringLiteral("YES") : QStringLiteral("NO")) +
         QStringLiteral("  |  Search parameters file: ") +
         (parametersFileName.isEmpty() ? QStringLiteral("---") : parametersFileName);
}

}  // namespace vh::corpus
