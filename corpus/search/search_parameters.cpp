#include "corpus/search/search_parameters.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

namespace {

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
  searchString1 = s.text(line::SearchString1);
  searchString2 = s.text(line::SearchString2);
  listNoFinds = flag(s.number(line::ListNoFinds));
  searchRange = clampInt(s.number(line::SearchRange), JustCurrentText, CheckedFiles);
  sentenceDelimiters = s.text(line::SentenceDelimiters);
  wordDelimiters = s.text(line::WordDelimiters);
  punctuation = s.text(line::Punctuation);
  interveningItems = int(s.number(line::InterveningItems));
  interveningItemType = clampInt(s.number(line::InterveningItemType), 0, 1);
  allowIntervening = flag(s.number(line::AllowIntervening));
  ignoreCase = flag(s.number(line::IgnoreCase));
  flankingWords = clampInt(s.number(line::FlankingWords), 1, 64);
  findDelimiterLeft = s.text(line::FindDelimiterLeft);
  findDelimiterRight = s.text(line::FindDelimiterRight);
  searchPosition1 = clampInt(s.number(line::SearchPosition1), 0, 3);
  searchPosition2 = clampInt(s.number(line::SearchPosition2), 0, 3);
  frameSearch = flag(s.number(line::FrameSearch));
  sentenceBoundary = flag(s.number(line::SentenceBoundary));
  inputLists[0].use = s.number(line::UseInputList1) == 1;
  inputLists[1].use = s.number(line::UseInputList2) == 1;
  useCocoa = int(s.number(line::UseCocoa));
  clearPrevious = flag(s.number(line::ClearPrevious));
  parametersFileName = s.text(line::ParametersFileName);
  useDelimiters = flag(s.number(line::UseDelimiters));
  for (int n = 0; n < 2; ++n) {
    const QString file = s.text(n == 0 ? line::InputListFile1 : line::InputListFile2);
    if (file != inputLists[size_t(n)].file)
      inputLists[size_t(n)].fromClipboard = false;
    inputLists[size_t(n)].file = file;
  }
  keepLineBreaks = flag(s.number(line::KeepLineBreaks));
  returnSentences = flag(s.number(line::ReturnSentences));
  endOfLineCharacter = s.text(line::EndOfLineCharacter);
  showStatistics = flag(s.number(line::ShowStatistics));
  fastTextRetrieval = int(s.number(line::FastTextRetrieval));
  confirmParameters = flag(s.number(line::ConfirmParameters));
  fastTextRetrievalMet = fastTextRetrieval;
  confirmParametersMet = confirmParameters;
  fileNameSection = s.text(line::FileNameSection);
  checkFileNameSection = flag(s.number(line::CheckFileNameSection));
  selectFilesWithFinds = flag(s.number(line::SelectFilesWithFinds));
}

void SearchParameters::save(CorpusSettings &s) const {
  s.set(line::SearchString1, searchString1);
  s.set(line::SearchString2, searchString2);
  s.set(line::ListNoFinds, listNoFinds);
  s.set(line::SearchRange, searchRange);
  s.set(line::SentenceDelimiters, sentenceDelimiters);
  s.set(line::WordDelimiters, wordDelimiters);
  s.set(line::Punctuation, punctuation);
  s.set(line::InterveningItems, std::clamp(interveningItems, -32768, 32767));
  s.set(line::InterveningItemType, interveningItemType);
  s.set(line::AllowIntervening, allowIntervening);
  s.set(line::IgnoreCase, ignoreCase);
  s.set(line::FlankingWords, std::clamp(flankingWords, 1, 64));
  s.set(line::FindDelimiterLeft, findDelimiterLeft);
  s.set(line::FindDelimiterRight, findDelimiterRight);
  s.set(line::SearchPosition1, searchPosition1);
  s.set(line::SearchPosition2, searchPosition2);
  s.set(line::FrameSearch, frameSearch);
  s.set(line::SentenceBoundary, sentenceBoundary);
  s.set(line::UseInputList1, inputLists[0].use ? 1 : 0);
  s.set(line::UseInputList2, inputLists[1].use ? 1 : 0);
  s.set(line::UseCocoa, useCocoa);
  s.set(line::ClearPrevious, clearPrevious);
  s.set(line::ParametersFileName, parametersFileName);
  s.set(line::UseDelimiters, useDelimiters);
  s.set(line::InputListFile1, inputLists[0].file);
  s.set(line::InputListFile2, inputLists[1].file);
  s.set(line::KeepLineBreaks, keepLineBreaks);
  s.set(line::ReturnSentences, returnSentences);
  s.set(line::EndOfLineCharacter, endOfLineCharacter);
  s.set(line::ShowStatistics, showStatistics);
  // A value the store has not changed leaves what the settings window set.
  if (fastTextRetrieval != fastTextRetrievalMet) {
    s.set(line::FastTextRetrieval, fastTextRetrieval);
    fastTextRetrievalMet = fastTextRetrieval;
  }
  if (confirmParameters != confirmParametersMet) {
    s.set(line::ConfirmParameters, confirmParameters);
    confirmParametersMet = confirmParameters;
  }
  s.set(line::FileNameSection, fileNameSection);
  s.set(line::CheckFileNameSection, checkFileNameSection);
  s.set(line::SelectFilesWithFinds, selectFilesWithFinds);
}

void SearchParameters::takeSettingsWindowLines(const CorpusSettings &s) {
  if (const int fast = int(s.number(line::FastTextRetrieval)); fast != fastTextRetrievalMet)
    fastTextRetrieval = fastTextRetrievalMet = fast;
  if (const int confirm = flag(s.number(line::ConfirmParameters)); confirm != confirmParametersMet)
    confirmParameters = confirmParametersMet = confirm;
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
