#include "common/text_windows/locate_search.h"

#include "common/text_windows/text_format_helpers.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QSet>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"

namespace vh {

int LocateDocumentList::add(TextControl *document, const QString &caption) {
  docs_.append({document, caption});
  if (active_ < 0) active_ = slotCount() - 1;
  return slotCount() - 1;
}

void LocateDocumentList::close(int slot) {
  if (slot >= 0 && slot < slotCount()) docs_[slot] = Entry{};
}

TextControl *LocateDocumentList::document(int slot) const {
  return slot >= 0 && slot < slotCount() ? docs_[slot].control.data() : nullptr;
}

QString LocateDocumentList::caption(int slot) const {
  return slot >= 0 && slot < slotCount() ? docs_[slot].caption : QString();
}

void LocateDocuments::showMaximised(int slot) {
  if (TextControl *doc = document(slot)) {
    doc->window()->showMaximized();
  }
  activate(slot);
}

void LocateDocuments::showFileInformation(int) { Host::current().showOptionUnavailable(); }
void LocateDocuments::showTextStatistics() { Host::current().showOptionUnavailable(); }
void LocateDocuments::showHelp() { Host::current().showOptionUnavailable(); }
void LocateDocuments::tellRowsCopied() { Host::current().showClipboardViewer(); }
std::optional<QString> LocateDocuments::pickFromWordList(const QString &) {
  Host::current().showOptionUnavailable();
  return std::nullopt;
}
std::optional<QString> LocateDocuments::pickCharacter() {
  Host::current().showOptionUnavailable();
  return std::nullopt;
}

void LocateDocuments::showQuickFontDialog() {
  Host &host = Host::current();
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(
      &ok, QFont(host.value(QStringLiteral("QuickFontName")).toString(), host.value(QStringLiteral("QuickFontSize")).toInt()),
      host.mainWindow());
  if (!ok || chosen.family().isEmpty()) return;
  host.setValue(QStringLiteral("QuickFontApplied"), 1);
  host.setValue(QStringLiteral("QuickFontName"), chosen.family());
  host.setValue(QStringLiteral("QuickFontSize"), chosen.pointSize());
}

bool LocateDocuments::highlightFind(int, long, long) { return false; }
bool LocateDocuments::clearHighlights(TextControl &) { return false; }

void LocateDocuments::showTextColoursDialog() {
  Host &host = Host::current();
  const long fore = PickColour(host.mainWindow(), true, host.value(QStringLiteral("TextForeColour"), 0).toLongLong());
  if (fore < 0) return;
  const long back = PickColour(host.mainWindow(), true, host.value(QStringLiteral("TextBackColour"), 0xFFFFFF).toLongLong());
  host.setValue(QStringLiteral("TextForeColour"), qlonglong(fore));
  if (back >= 0) host.setValue(QStringLiteral("TextBackColour"), qlonglong(back));
  host.setValue(QStringLiteral("ColourTarget"), back >= 0 ? 0 : 1);
  host.DialogResult = 1;
}

WildcardPreparation PrepareWildcardSearch(const QString &locateString, bool noWildcards) {
  WildcardPreparation result;
  if (locateString.isEmpty()) return result;
  const bool hasWildcards = locateString.contains(u'*') || locateString.contains(u'?');
  if (!hasWildcards || noWildcards) {
    result.ok = true;
    return result;
  }
  if (locateString.startsWith(u'*')) {
    result.WildcardMode = 42;
    result.forcesWholeWord = true;
    result.TailBytes = toAnsi(locateString.mid(1));
  } else if (locateString.startsWith(u'?')) {
    result.WildcardMode = 63;
  }
  const auto stars = locateString.count(u'*');
  const auto others = locateString.size() - stars - locateString.count(u'?');
  if (others == 0) {
    msgBox("Search string only contains wildcards !", mb::Critical);
    return result;
  }
  if (stars >= 2) {
    msgBox("Search string contains more than one asterisk !", mb::Critical);
    return result;
  }
  result.ok = true;
  return result;
}

QString noMoreMatchesText(const QString &locateString, int ignoreCase, int wholeWord, int textsSearched,
                          bool signPadded) {
  return QStringLiteral("No (further) match for this string:\t\r\n\r\n\"") + locateString +
         QStringLiteral("\"\r\n\r\nCase sensitive search?    ") + (ignoreCase == 1 ? "No" : "Yes") +
         QStringLiteral("\r\n\r\nSearched for whole words?    ") + (wholeWord == 1 ? "Yes" : "No") +
         QStringLiteral("\r\n\r\nTexts searched:    ") + (signPadded && textsSearched >= 0 ? " " : "") +
         QString::number(textsSearched);
}

void ReportNoMoreMatches(const QString &locateString, int ignoreCase, int wholeWord, int textsSearched,
                         bool signPadded) {
  msgBox(noMoreMatchesText(locateString, ignoreCase, wholeWord, textsSearched, signPadded), mb::Exclamation);
}

QString findRowText(const QString &text, int position, int length, int flankingChars, const QString &caption) {
  return findRowText(text, position, length, flankingChars, flankingChars, caption);
}

namespace {

// The row from the text's pieces, given as string indices: the left
// context from leftFrom, the find from foundFrom to foundTo, the right
// context up to rightTo; `position` is the find's as the row names it.
QString rowText(const QString &text, qsizetype leftFrom, qsizetype foundFrom, qsizetype foundTo, qsizetype rightTo,
                int position, const QString &caption) {
  // One string, built once: a collecting search makes a row for each of
  // many thousand finds.
  const qsizetype size = text.size();
  const auto piece = [&text, size](qsizetype from, qsizetype to) {
    from = std::max<qsizetype>(0, from);
    to = std::min(to, size);
    if (from >= size || to <= from) return QStringView();
    return QStringView(text).sliced(from, to - from);
  };
  const QStringView left = piece(leftFrom, foundFrom);
  const QStringView found = piece(foundFrom, foundTo);
  const QStringView right = piece(foundTo, rightTo);
  const QStringView fileName =
      QStringView(caption).sliced(std::max(caption.lastIndexOf(u'\\'), caption.lastIndexOf(u'/')) + 1);
  char16_t digits[24];
  qsizetype digitCount = 0;
  {
    qint64 v = position;
    const bool negative = v < 0;
    quint64 u = negative ? quint64(-(v + 1)) + 1 : quint64(v);
    do {
      digits[digitCount++] = char16_t(u'0' + u % 10);
      u /= 10;
    } while (u);
    if (negative) digits[digitCount++] = u'-';
    std::reverse(digits, digits + digitCount);
  }
  QString row;
  row.reserve(left.size() + found.size() + right.size() + fileName.size() + digitCount + 10);
  const auto appendFlat = [&row](QStringView s) {
    const qsizetype from = row.size();
    row.append(s);
    QChar *c = row.data() + from;
    for (qsizetype i = 0; i < s.size(); ++i)
      if (c[i] == u'\r' || c[i] == u'\n' || c[i] == u'\f') c[i] = u' ';
  };
  appendFlat(left);
  row.append(u'«');
  row.append(found);
  row.append(u'»');
  appendFlat(right);
  row.append(u"   (");
  row.append(fileName);
  row.append(u" : ");
  row.append(QStringView(digits, digitCount));
  row.append(u')');
  return row;
}

}  // namespace

QString findRowText(const QString &text, int position, int length, int leftChars, int rightChars,
                    const QString &caption) {
  const qsizetype foundTo = qsizetype(position) + std::max(0, length);
  return rowText(text, std::max(0, position - std::max(0, leftChars)), position, foundTo,
                 foundTo + std::max(0, rightChars), position, caption);
}

QString LocateRow::text() const {
  if (!source_) return kept_;
  if (!source_->positions)
    return findRowText(source_->text, position_, length_, source_->leftChars, source_->rightChars, source_->caption);
  // Positions count a character outside the Basic Multilingual Plane once,
  // the text's indices twice.
  const StringPositions &p = *source_->positions;
  const int leftFrom = std::max(0, position_ - std::max(0, source_->leftChars));
  const int foundTo = position_ + std::max(0, length_);
  return rowText(source_->text, p.index(leftFrom), p.index(position_), p.index(foundTo),
                 p.index(foundTo + std::max(0, source_->rightChars)), position_, source_->caption);
}

QString LocateRow::sourcePiece(int position, int length) const {
  if (!source_) return QString();
  if (!source_->positions) return source_->text.mid(position, length);
  const qsizetype from = source_->positions->index(position);
  return source_->text.mid(from, source_->positions->index(position + length) - from);
}

QVariant LocateRow::value() const {
  if (!source_) return kept_;
  static const bool converts = QMetaType::registerConverter<LocateRow, QString>(&LocateRow::text);
  Q_UNUSED(converts);
  return QVariant::fromValue(*this);
}

void addToHistory(QStringList &history, const QString &locateString) {
  if (history.size() > 23 || history.contains(locateString, Qt::CaseSensitive)) return;
  const auto at = std::upper_bound(history.begin(), history.end(), locateString, [](const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  history.insert(at, locateString);
}

void LocateSearch::setBreakKey(int value) { Host::current().setValue(QStringLiteral("BreakKey"), value); }

void LocateSearch::requestStop() {
  stop_ = true;
  setBreakKey(27);
}

void LocateSearch::abort() {
  abort_ = true;
  requestStop();
}

bool LocateSearch::stopRequested() const {
  return stop_ || Host::current().value(QStringLiteral("BreakKey"), -1).toInt() == 27;
}

bool LocateSearch::doYield() {
  if (yield) {
    yield();
    return true;
  }
  // The message loop every few milliseconds keeps the stop button and Esc
  // as quick as a turn per find would, without a turn for each of many
  // thousand finds.
  if (sinceYield_.isValid() && ++attemptsSinceReading_ < kAttemptsPerClockReading) return false;
  attemptsSinceReading_ = 0;
  if (sinceYield_.isValid() && sinceYield_.elapsed() < kYieldMs) return false;
  QCoreApplication::processEvents();
  sinceYield_.start();
  return true;
}

int LocateSearch::slotOf(const TextControl *document) const {
  for (int slot = 0; slot < docs_.slotCount(); ++slot)
    if (document && docs_.document(slot) == document) return slot;
  return -1;
}

namespace {

// A character of the locate string whose byte is "?" but which is no
// wildcard there, and where it stands in a find: `offset` positions from
// the find's start, or, for the part after "*", from its end (negative).
struct QuestionByte {
  int offset = 0;
  char32_t ch = 0;
  bool fromEnd = false;
};

std::vector<QuestionByte> questionBytesOf(const QString &locateString, bool plain, int wildcardMode) {
  std::vector<QuestionByte> out;
  std::vector<char32_t> chars;
  for (qsizetype i = 0; i < locateString.size(); ++i) {
    const QChar ch = locateString[i];
    if (ch.isHighSurrogate() && i + 1 < locateString.size() && locateString[i + 1].isLowSurrogate()) {
      chars.push_back(QChar::surrogateToUcs4(ch, locateString[i + 1]));
      ++i;
    } else {
      chars.push_back(ch.unicode());
    }
  }
  const int m = static_cast<int>(chars.size());
  // The part after "*" (mode 42: the whole tail) is matched at the end of
  // the find, and a "?" in it is a question mark.
  int star = -1;
  if (!plain) {
    for (int k = 0; k < m; ++k)
      if (chars[size_t(k)] == U'*') star = k;
    if (wildcardMode == 63) star = -1;  // "*" has no meaning of its own there
  }
  for (int k = 0; k < m; ++k) {
    const char32_t c = chars[size_t(k)];
    const bool questionMark = c == U'?';
    const bool foreign = c > 0xFFFF || (c >= 0x80 && unicodeToAnsi(char16_t(c)) < 0);
    if (!questionMark && !foreign) continue;
    if (star >= 0 && k > star) {
      out.push_back({k - m, c, true});
    } else if (star < 0 || k < star) {
      // A "?" before the star, or anywhere in a pattern without one, is a
      // wildcard.
      if (questionMark && !plain) continue;
      out.push_back({k, c, false});
    }
  }
  return out;
}

bool sameCharacter(char32_t a, char32_t b, bool fold) {
  return a == b || (fold && QChar::toCaseFolded(a) == QChar::toCaseFolded(b));
}

bool sameQuestionCharacters(const Strings &strings, const std::vector<QuestionByte> &wanted, int position, int length,
                            int wildcardMode, bool plain, bool fold) {
  // A word ending is matched where the word's compared part ends, before
  // a punctuation character that was left out.
  const int end = !plain && wildcardMode == 42 ? strings.WordStart + strings.WordLength : position + length;
  for (const QuestionByte &q : wanted) {
    const int at = q.fromEnd ? end + q.offset : position + q.offset;
    if (at < 0 || at >= strings.TextBytes.size()) return false;
    const char32_t there = strings.foreignCharAt(at);
    if (q.ch == U'?' ? there != 0 : !sameCharacter(there, q.ch, fold && !q.fromEnd)) return false;
  }
  return true;
}

}  // namespace

LocateSearch::Outcome LocateSearch::RunLocateSearch(const QString &locateString) {
  if (running_ || locateString.isEmpty()) return Outcome::NotStarted;
  strings_.BuildWordDelimiterTable(options.WordDelimiterChars, options.PunctuationChars);
  if (!finds.isEmpty()) {
    const int answer = msgBox("Empty existing list before starting search?", mb::YesNoCancel + mb::Question);
    if (answer == mb::Cancel) return Outcome::Cancelled;
    if (answer == mb::Yes) ClearFindsList();
  } else {
    ClearFindsList();
  }
  const WildcardPreparation prep = PrepareWildcardSearch(locateString, options.NoWildcards);
  if (!prep.ok) return Outcome::NotStarted;
  const bool plain = options.NoWildcards ||
                     (prep.WildcardMode == 0 && !locateString.contains(u'*') && !locateString.contains(u'?'));
  strings_.WholeWord = prep.forcesWholeWord ? 1 : options.WholeWord;
  strings_.TailBytes = prep.TailBytes;
  const QByteArray pattern = toAnsi(locateString);
  const bool collect = options.CollectAllFinds == 1;
  const std::vector<QuestionByte> questionBytes =
      questionBytesOf(locateString, plain, prep.WildcardMode);
  // Characters outside the code page fold where the bytes of the pattern
  // fold: every byte of a wildcard pattern, a plain string only when it
  // begins with an ASCII letter, the part after "*" never.
  const bool foldsForeign =
      options.IgnoreCase == 1 && (!plain || (!pattern.isEmpty() && bytesearch::isAsciiLetter(uchar(pattern[0]))));

  const int activeSlot = docs_.activeSlot();
  QPointer<TextControl> active = docs_.document(activeSlot);
  if (!active) {
    ReportNoMoreMatches(locateString, options.IgnoreCase, strings_.WholeWord, 0, options.signPaddedTextCount);
    return Outcome::NoFind;
  }
  int startSlot = activeSlot;
  QPointer<TextControl> startDocument = active;
  if (!collect && lastFindDocument_ && lastFindDocument_ != active &&
      lastFindDocument_->selStart() == lastFindPosition_ && lastFindDocument_->selLength() == lastFindLength_) {
    startSlot = slotOf(lastFindDocument_);
    startDocument = lastFindDocument_;
  }
  const int caret = startDocument->selStart();
  const int selected = startDocument->selLength();
  // A collecting search gives the selection back as it was, so it is left
  // alone unless a find is selected on the way: each move lays out the
  // place in the control and may scroll it.
  if (!collect) startDocument->setSelStart(caret);
  bool selectionMoved = false;
  // With a find selected the next one begins after its start; with only a
  // caret, a find right at the caret counts (position 0 included).
  int locatePos = selected > 0 ? (options.resumeAfterSelection ? caret + selected : caret + 1) : caret;

  stop_ = false;
  abort_ = false;
  bool stopped = false;
  setBreakKey(-1);
  running_ = true;
  sinceYield_.invalidate();
  int textsSearched = 0;
  int accepted = 0;
  bool foundNext = false;
  int slot = startSlot;
  const int slots = docs_.slotCount();
  while (true) {
    QPointer<TextControl> doc = docs_.document(slot);
    if (doc) {
      const QString text = doc->text();
      if (text.isEmpty() || !text.isSharedWith(convertedText_)) {
        strings_.setText(text);
        convertedText_ = text;
      }
      const int textLength = static_cast<int>(strings_.TextBytes.size());
      // The context is the text's own; where a character outside the Basic
      // Multilingual Plane makes positions and indices differ, the rows map
      // one to the other.
      const QString &contextText = text;
      const QString caption = docs_.caption(slot);
      const int leftChars = options.FlankingChars + options.contextLeftExtra;
      const int rightChars = options.FlankingChars + options.contextRightExtra;
      // Made at the first find; the finds' rows share it.
      std::shared_ptr<const LocateRowSource> rowSource;
      const qsizetype firstFindOfText = finds.size();
      qsizetype rowChars = 0;
      while (locatePos < textLength) {
        // A stop can only have come while the message loop ran.
        if (doYield() && stopRequested()) stop_ = true;
        if (stop_ || !doc) break;
        strings_.clearFindText();
        int position = -1;
        int length = 0;
        int from = locatePos;
        if (plain) {
          position = strings_.FindInByteBuffer(from, pattern, options.IgnoreCase);
          length = static_cast<int>(pattern.size());
        } else if (prep.WildcardMode == 63) {
          position = strings_.FindWildcardInByteBuffer(from, pattern, options.IgnoreCase);
        } else if (prep.WildcardMode == 42) {
          position = strings_.FindWordEndingWith(from, strings_.TailBytes, options.IgnoreCase);
        } else {
          position = strings_.FindStarPatternInByteBuffer(from, pattern, options.IgnoreCase);
        }
        if (position < 0) break;
        if (!plain) length = strings_.FindTextLength;
        const int next = prep.WildcardMode == 42 && !plain ? strings_.WordStart + strings_.WordLength : position + length;
        // Every attempt moves on, whatever the find's bytes are.
        locatePos = std::max(next, position + 1);

        // A "?" byte matched by a character of the string stands for a
        // question mark or for any character the code page lacks, in the
        // text as in the string: those characters must be the same.
        if (!questionBytes.empty() && !sameQuestionCharacters(strings_, questionBytes, position, length, prep.WildcardMode,
                                                             plain, foldsForeign)) {
          locatePos = position + 1;
          continue;
        }

        const auto holdsBlank = [&] {
          const QByteArray findText = strings_.TextBytes.mid(position, length).trimmed();
          return findText.contains(' ') || findText.contains('\t');
        };
        bool ok = true;
        if (strings_.WholeWord == 1 && plain) {
          ok = strings_.IsWholeWordMatch(position - 1, pattern, 1);
        } else if (strings_.WholeWord == 1 && prep.WildcardMode == 0) {
          ok = !holdsBlank() && strings_.IsWholeWordMatch(position - 1, strings_.TextBytes.mid(position, length), 1);
        } else if (strings_.WholeWord == 1 && prep.WildcardMode == 63 && options.wholeWordRefusesSpacedQuestionFinds) {
          ok = !holdsBlank();
        }
        if (!ok) continue;

        ++accepted;
        ++count_;
        if (onFind) onFind(count_);
        doYield();
        if (!doc) break;
        // A collecting search without highlights gives the selection back as
        // it was, so it is not moved to every find on the way (each move lays
        // out the find's place in the control).
        if (!collect || options.HighlightFinds || text.size() != textLength) {
          doc->setSelStart(position);
          doc->setSelLength(length);
          selectionMoved = true;
        }
        LocateFind find{LocateRow(), slot, position, length, QString()};
        find.document = doc;
        find.documentKnown = true;
        if (options.HighlightFinds && docs_.highlightFind(slot, options.LocateHighlightFore, options.LocateHighlightBack)) {
          // Shown by the program over the text.
        } else if (options.HighlightFinds) {
          find.highlighted = true;
          find.ownFore = doc->foreColor();
          find.ownBack = doc->textBkColor();
          doc->setForeColor(options.LocateHighlightFore);
          doc->setTextBkColor(options.LocateHighlightBack);
        }
        if (!collect) {
          foundNext = true;
          lastFindDocument_ = doc;
          lastFindPosition_ = position;
          lastFindLength_ = length;
          if (doc != active) docs_.activate(slot);
          break;
        }
        if (!rowSource)
          rowSource = std::make_shared<const LocateRowSource>(LocateRowSource{
              contextText, caption, leftChars, rightChars,
              text.size() == textLength ? std::nullopt : std::optional<StringPositions>(StringPositions(text))});
        find.row = LocateRow(rowSource, position, length);
        rowChars += std::max(0, leftChars) + length + std::max(0, rightChars) + 24;
        // Where the positions are the text's, the find's text is read from
        // the row's source when asked (reading it here would touch the
        // text at every find, apart from the bytes the match just read);
        // else it is the selection's.
        if (text.size() != textLength) find.keptText = doc->selText();
        finds.append(find);
      }
      // Rows that together are shorter than the text are made now: a few
      // finds should not keep a large text alive once it has been edited.
      if (rowSource && rowChars < contextText.size())
        for (qsizetype i = firstFindOfText; i < finds.size(); ++i) {
          if (finds[i].keptText.isNull()) finds[i].keptText = finds[i].text();
          finds[i].row = LocateRow(finds[i].row.text());
        }
    }
    ++textsSearched;
    if (stop_) {
      // The request is answered: the next text is searched unasked.
      stopped = true;
      stop_ = false;
      setBreakKey(-1);
    }
    if (abort_ || foundNext || options.SearchAllTexts != 1 || slots <= 0) break;
    slot = (slot + 1) % slots;
    locatePos = 0;
    if (slot == startSlot) break;
  }
  running_ = false;
  stopped = stopped || stop_ || abort_;
  stop_ = false;
  abort_ = false;
  setBreakKey(-1);

  if (accepted == 0)
    ReportNoMoreMatches(locateString, options.IgnoreCase, strings_.WholeWord, textsSearched,
                        options.signPaddedTextCount);
  addToHistory(history, locateString);
  if (collect && selectionMoved && startDocument) {
    startDocument->setSelStart(caret);
    startDocument->setSelLength(selected);
  }
  if (stopped) return Outcome::Stopped;
  return accepted > 0 ? Outcome::Found : Outcome::NoFind;
}

void LocateSearch::ClearFindsList() {
  finds.clear();
  count_ = 0;
}

TextControl *LocateSearch::documentOf(const LocateFind &find) const {
  TextControl *doc = docs_.document(find.slot);
  return doc && (!find.documentKnown || find.document == doc) ? doc : nullptr;
}

bool LocateSearch::gotoFind(int row) {
  if (row < 0 || row >= finds.size()) return false;
  const LocateFind &find = finds[row];
  TextControl *doc = documentOf(find);
  if (!doc) return false;
  docs_.showMaximised(find.slot);
  doc->setSelStart(find.position);
  doc->setSelLength(find.length);
  ScrollTextToPosition(*doc, find.position);
  doYield();
  return true;
}

void LocateSearch::removeFind(int row) {
  if (row < 0 || row >= finds.size()) return;
  finds.removeAt(row);
  count_ = static_cast<int>(finds.size());
}

QStringList LocateSearch::uniqueRows() const {
  // A set of the rows seen: looking each up in the list made so far took
  // minutes for a hundred thousand finds.
  QStringList rows;
  QSet<QString> seen;
  seen.reserve(finds.size());
  for (const LocateFind &find : finds) {
    const QString row = find.row.text();
    const auto before = seen.size();
    seen.insert(row);
    if (seen.size() != before) rows.append(row);
  }
  return rows;
}

void LocateSearch::quickRemoveColours() {
  for (const LocateFind &find : finds) {
    TextControl *doc = documentOf(find);
    if (!doc) continue;
    if (docs_.clearHighlights(*doc)) continue;
    doc->setSelStart(find.position);
    doc->setSelLength(find.length);
    ScrollTextToPosition(*doc, find.position);
    doc->setTextBkColor(find.highlighted ? find.ownBack : -1);
    doc->setForeColor(find.highlighted ? find.ownFore : -1);
  }
}

bool LocateSearch::removeHighlightColours(TextControl &document, int fromPosition) {
  if (docs_.clearHighlights(document)) return true;
  QPointer<TextControl> doc = &document;
  const int caret = doc->selStart();
  const int selected = doc->selLength();
  const QString text = doc->text();
  stop_ = false;
  setBreakKey(-1);
  int runStart = -1;
  int runEnd = -1;
  const auto flush = [&] {
    if (runStart < 0 || !doc) return;
    doc->setSelStart(runStart);
    doc->setSelLength(runEnd - runStart);
    doc->setForeColor(-1);
    doc->setTextBkColor(-1);
    runStart = -1;
  };
  bool completed = true;
  // The walk goes by the control's positions; the text's indices count a
  // character beyond the Basic Multilingual Plane twice.
  const StringPositions indices(text);
  const int end = indices.position(text.size());
  for (int p = std::max(0, fromPosition); p < end; ++p) {
    doYield();
    if (!doc) return false;
    if (stopRequested()) {
      completed = false;
      break;
    }
    const QChar ch = text[indices.index(p)];
    if (ch == u'\r' || ch == u'\n') continue;  // a paragraph end carries no character colour
    doc->setSelStart(p);
    doc->setSelLength(1);
    if (doc->foreColor() == options.LocateHighlightFore && doc->textBkColor() == options.LocateHighlightBack) {
      if (runStart < 0) runStart = p;
      runEnd = p + 1;
    } else {
      flush();
    }
  }
  flush();
  stop_ = false;
  setBreakKey(-1);
  if (doc) {
    doc->setSelStart(caret);
    doc->setSelLength(selected);
  }
  return completed;
}

}  // namespace vh
