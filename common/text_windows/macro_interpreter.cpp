#include "common/text_windows/macro_interpreter.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <memory>

#include "common/core/text_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/text_find.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh {

namespace {

// Esc stops a run wherever the run has put the focus: a "{NewText}" or a
// "{SwitchText}" leaves it in a text, which has no Esc of its own.  A
// message box of the run takes its own Esc.  Unlike StopOnEscape, every
// other input goes through: the Stop button is clicked during the run.
class MacroRunEscapeWatch : public QObject {
 public:
  MacroRunEscapeWatch() { qApp->installEventFilter(this); }
  ~MacroRunEscapeWatch() override {
    if (qApp) qApp->removeEventFilter(this);
  }
  bool pressed = false;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !QApplication::activeModalWidget()) {
      if (event->type() == QEvent::KeyPress) pressed = true;
      event->accept();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

std::function<bool()> stopTestTakingInput(const bool &stop) {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  auto escape = std::make_shared<MacroRunEscapeWatch>();
  return [clock, escape, &stop] {
    if (clock->elapsed() >= 30) {
      QApplication::processEvents();
      clock->restart();
    }
    return stop || escape->pressed;
  };
}

QString decodeQuotedLine(const QString &line, bool smartQuotes) {
  if (line.size() <= 2) return QString();
  const QString inner = line.mid(1, line.size() - 2);
  QString out;
  for (qsizetype i = 0; i < inner.size(); ++i) {
    const QChar c = inner[i];
    if (c == u'^' && i + 1 < inner.size()) {
      const char16_t k = inner[i + 1].toLower().unicode();
      const QString code = k == u'p' ? QStringLiteral("\r\n")
                           : k == u'c' ? QStringLiteral("\r")
                           : k == u'l' ? QStringLiteral("\n")
                           : k == u't' ? QStringLiteral("\t")
                                       : QString();
      if (!code.isEmpty()) {
        out += code;
        ++i;
        continue;
      }
    }
    if (smartQuotes && (c == u'"' || c == u'\'')) {
      // As typing makes them: opening or closing by the character before.
      const int curly = ApplySmartQuote(c.unicode(), out.isEmpty() ? std::nullopt : std::optional<QChar>(out.back()));
      out += QChar(ansiToUnicode(static_cast<unsigned char>(curly)));
      continue;
    }
    out += c;
  }
  return out;
}

QStringList parseMacroLines(const QString &macro, bool smartQuotes, bool endedLinesOnly) {
  QString text = macro;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList raws = text.split(QLatin1Char('\n'));
  // What follows the last line end (nothing, when the text ends with one).
  if (endedLinesOnly) raws.removeLast();
  QStringList lines;
  for (const QString &raw : std::as_const(raws)) {
    if (raw.isEmpty() || raw.startsWith(QLatin1Char(';'))) continue;
    qsizetype lead = 0;
    while (lead < raw.size() && (raw[lead] == u' ' || raw[lead] == u'\t')) ++lead;
    QString line = raw.mid(lead);
    if (line.startsWith(QLatin1Char('"'))) line = decodeQuotedLine(line, smartQuotes);
    const qsizetype brace = line.indexOf(QLatin1Char('}'));
    if (brace >= 0) line.truncate(brace + 1);
    lines << line;
  }
  return lines;
}

QString expandMacroCounter(const QString &text, qint64 round) {
  const qsizetype at = text.indexOf(QStringLiteral("^n"), 0, Qt::CaseInsensitive);
  if (at < 0) return text;
  QString out = text;
  out.replace(at, 2, QString::number(round));
  return out;
}

double macroLeadingNumber(const QString &line) {
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
  const QRegularExpressionMatch m = number.match(line);
  if (!m.hasMatch()) return 0;
  const double v = m.captured(0).trimmed().toDouble();
  return std::isfinite(v) ? std::round(v) : 0;
}

const QStringList &macroCommandWords() {
  static const QStringList words = {
      "{RepeatTimes}", "{RepeatStart}", "{RepeatEnd}", "{BeginLoop}", "{EndLoop}", "{Pause}", "{GotoTop}",
      "{GotoEnd}", "{GotoLine}", "{MoveLeft}", "{MoveRight}", "{MoveUp}", "{MoveDown}", "{MoveHome}", "{MoveEnd}",
      "{HoldCursorPosition}", "{GotoCursorPosition}", "{SelectStart}", "{SelectLength}", "{SelectText}",
      "{SelectAll}", "{SelectNone}", "{SelectPasted}", "{Find}", "{FindAll}", "{FindBlock}", "{FindToEnd}",
      "{ReplaceWith}", "{Type}", "{Copy}", "{Cut}", "{Delete}", "{Paste}", "{Indent}", "{Hanging}",
      "{RightIndent}", "{FontName}", "{FontSize}", "{FontBold}", "{FontItalic}", "{FontUnderline}",
      "{FontStrikthru}", "{FontSuperscript}", "{FontSubscript}", "{FontNoSubSuper}", "{FontNoFormatting}",
      "{FontUppercase}", "{FontLowercase}", "{FontForeColor}", "{AlignLeft}", "{AlignRight}", "{AlignCenter}",
      "{NewText}", "{SwitchText}", "{Time1}", "{Time2}", "{Time3}", "{Date1}", "{Date2}", "{Date3}", "{Date4}",
      "{Date5}", "{Date6}", "{Date7}"};
  return words;
}

const QStringList &macroParagraphWords() {
  static const QStringList words = {"{CtrlChars}",   "{AlignJustify}", "{SpacingTop}",     "{SpacingBottom}",
                                    "{LineSpacing}", "{LineSpacingExact}", "{FontTextBkColor}"};
  return words;
}

TextControl *MacroInterpreter::text() const { return hooks_.activeText ? hooks_.activeText() : nullptr; }

int MacroInterpreter::clampPosition(double n) const {
  TextControl *t = text();
  const double len = t ? t->textLength() : 0;
  return int(std::clamp(n, 0.0, len));
}

int MacroInterpreter::lineStart(int line) const {
  TextControl *t = text();
  if (!t || line < 1) return -1;
  // Lines are counted in a copy of the text, where a character outside
  // the BMP counts two; the start returned is the control's place.
  const QString s = t->text();
  qsizetype start = 0;
  for (int l = 1; l < line; ++l) {
    const qsizetype nl = s.indexOf(QLatin1Char('\n'), start);
    if (nl < 0) return -1;
    start = nl + 1;
  }
  return StringPositions(s).position(start);
}

int MacroInterpreter::lineOf(int position) const {
  TextControl *t = text();
  if (!t) return 1;
  const QString s = t->text();
  return int(QStringView(s).left(StringPositions(s).index(position)).count(QLatin1Char('\n'))) + 1;
}

void MacroInterpreter::insert(const QString &s) {
  if (TextControl *t = text()) {
    t->setSelText(s);
    if (hooks_.markAltered) hooks_.markAltered();
  }
}

qsizetype MacroInterpreter::findFrom(const QString &what, qsizetype from1) const {
  TextControl *t = text();
  // An empty string is found nowhere (else a replace-all would never end).
  if (!t || what.isEmpty()) return -1;
  // The search runs in a copy of the text, where a character outside the
  // BMP counts two; the macro's places are the control's, where it is one.
  const QString s = t->text();
  const StringPositions positions(s);
  const qsizetype from = positions.index(int(std::max<qsizetype>(0, from1 - 1)));
  if (from > s.size()) return -1;
  const qsizetype at = CaseIgnoringFinder(what).indexIn(s, from);
  return at < 0 ? -1 : positions.position(at);
}

void MacroInterpreter::noMoreFinds(const QString &what, const QString &counter, qint64 count) {
  hooks_.log(QStringLiteral("// no more finds for:  \"") + what + QStringLiteral("\";  ") + counter +
             QStringLiteral(": ") + QString::number(count));
  findFailed_ = true;
}

void MacroInterpreter::find(const QString &what, bool all) {
  TextControl *t = text();
  if (!t) return;
  search_ = what;
  replaceAll_ = all;
  // The text is read before the selection moves: read whole, it also gives
  // the control what the selection's positions need, in the same pass.
  const qsizetype at = findFrom(what, searchStart_);
  t->setSelLength(0);
  if (at < 0) {
    noMoreFinds(what, QStringLiteral("finds"), finds_);
    return;
  }
  t->setSelStart(int(at));
  t->setSelLength(StringPositions::length(what));
  ++finds_;
}

void MacroInterpreter::replaceWith(const QString &with) {
  TextControl *t = text();
  if (!t) return;
  int end = t->selStart() + controlLength(with);
  if (!replaceAll_ || search_.isEmpty()) {
    insert(with);
    ++replacements_;
    if (replaceAll_) noMoreFinds(search_, QStringLiteral("replacements"), replacements_);
  } else {
    // The selection and every later find are replaced as one edit, the
    // finds taken from one copy of the text scanned once: taking the text
    // anew and laying it out again for each find would make a long text's
    // replace-all take hours.  The search goes on after the selection,
    // where it would go on after its replacement.
    const QString s = t->text();
    // The finds are string indices of the copy, and so is the selection
    // they follow once mapped.
    const StringPositions positions(s);
    const qsizetype selectionFrom = positions.index(t->selStart());
    qsizetype from = positions.index(t->selStart() + t->selLength()), lastLook = from;
    QList<std::pair<int, int>> ranges{{int(selectionFrom), int(from - selectionFrom)}};
    bool stop = false;
    // One finder for every find: each indexOf would make its tables anew.
    const CaseIgnoringFinder matcher(search_);
    while (!stop) {
      const qsizetype at = matcher.indexIn(s, from);
      // The stop request is looked at every few thousand characters
      // scanned, not at every character or every find.
      const qsizetype reached = at < 0 ? s.size() : at;
      if (reached - lastLook >= kScanStep && hooks_.stopRequested) {
        lastLook = reached;
        stop = hooks_.stopRequested();
      }
      if (at < 0 || stop) break;
      ranges.append({int(at), int(search_.size())});
      from = at + search_.size();
    }
    t->replaceStringRanges(s, ranges, with);
    if (hooks_.markAltered) hooks_.markAltered();
    end = t->selStart();
    replacements_ += ranges.size();
    noMoreFinds(search_, QStringLiteral("replacements"), replacements_);
  }
  search_.clear();
  replaceAll_ = false;
  t->setSelStart(end);
  searchStart_ = end + 1;
}

void MacroInterpreter::argument(const QString &line) {
  TextControl *t = text();
  const double n = macroLeadingNumber(line);
  const auto onOff = [&](auto set) {
    if (!t) return;
    if (line.compare(QStringLiteral("On"), Qt::CaseInsensitive) == 0) (t->*set)(1);
    else if (line.compare(QStringLiteral("Off"), Qt::CaseInsensitive) == 0) (t->*set)(0);
  };
  switch (pending_) {
    case Pending::None: break;
    case Pending::GotoLine: {
      if (!t) break;
      const int start = lineStart(int(std::clamp(n, 0.0, 1e9)));
      if (start >= 0) t->setSelStart(start);
      else if (n < 1) t->setSelStart(lineStart(lineOf(t->selStart())));
      break;
    }
    case Pending::MoveLeft:
      if (t) t->setSelStart(clampPosition(double(t->selStart()) - n));
      break;
    case Pending::MoveRight:
      if (t) t->setSelStart(clampPosition(double(t->selStart()) + n));
      break;
    case Pending::MoveUp:
    case Pending::MoveDown: {
      if (!t) break;
      const double target = lineOf(t->selStart()) + (pending_ == Pending::MoveUp ? -n : n);
      const int start = target >= 1 && target < 1e9 ? lineStart(int(target)) : -1;
      if (start >= 0) t->setSelStart(start);
      break;
    }
    case Pending::SelectStart:
      if (t) t->setSelStart(clampPosition(n));
      break;
    case Pending::SelectLength:
      if (t) t->setSelLength(int(std::clamp(n, 0.0, double(t->textLength() - t->selStart()))));
      break;
    case Pending::SelectText: insert(line); break;
    case Pending::Find: find(line, false); break;
    case Pending::FindAll: find(line, true); break;
    case Pending::FindBlock: {
      if (!t) break;
      if (!haveBlockStart_) {
        t->setSelLength(0);
        if (findFrom(line, searchStart_) < 0) {
          noMoreFinds(line, QStringLiteral("finds"), finds_);
          break;
        }
        blockStart_ = line;
        haveBlockStart_ = true;
        break;
      }
      haveBlockStart_ = false;
      const qsizetype at = findFrom(blockStart_, searchStart_);
      const qsizetype end = at < 0 ? -1 : findFrom(line, at + StringPositions::length(blockStart_) + 1);
      if (end < 0) {
        noMoreFinds(line, QStringLiteral("finds"), finds_);
        break;
      }
      t->setSelStart(int(at));
      t->setSelLength(int(end + StringPositions::length(line) - at));
      ++finds_;
      break;
    }
    case Pending::FindToEnd: break;
    case Pending::ReplaceWith: replaceWith(line); break;
    case Pending::Type: insert(expandMacroCounter(line, round_)); break;
    case Pending::FontName:
      if (t && !line.trimmed().isEmpty()) t->setFontName(line.trimmed());
      break;
    case Pending::FontSize:
      if (t && n >= 1 && n <= 1638) t->setFontSize(n);
      break;
    case Pending::FontBold: onOff(&TextControl::setFontBold); break;
    case Pending::FontItalic: onOff(&TextControl::setFontItalic); break;
    case Pending::FontUnderline: onOff(&TextControl::setFontUnderline); break;
    case Pending::FontStrikthru: onOff(&TextControl::setFontStrikethru); break;
    case Pending::NewText:
      if (hooks_.newText) hooks_.newText(line);
      break;
    case Pending::SwitchText:
      if (hooks_.switchText) hooks_.switchText(line.isEmpty() ? startCaption_ : line);
      break;
  }
}

bool MacroInterpreter::command(const QString &word, const QString &next, bool &consumedNext) {
  TextControl *t = text();
  const QString w = word.toLower();
  const auto is = [&](const char *name) { return w == QLatin1String(name).toString().toLower(); };
  static const std::pair<const char *, Pending> pendingWords[] = {
      {"{GotoLine}", Pending::GotoLine},       {"{MoveLeft}", Pending::MoveLeft},
      {"{MoveRight}", Pending::MoveRight},     {"{MoveUp}", Pending::MoveUp},
      {"{MoveDown}", Pending::MoveDown},       {"{SelectStart}", Pending::SelectStart},
      {"{SelectLength}", Pending::SelectLength}, {"{SelectText}", Pending::SelectText},
      {"{Find}", Pending::Find},               {"{FindAll}", Pending::FindAll},
      {"{FindBlock}", Pending::FindBlock},     {"{FindToEnd}", Pending::FindToEnd},
      {"{ReplaceWith}", Pending::ReplaceWith}, {"{Type}", Pending::Type},
      {"{FontName}", Pending::FontName},       {"{FontSize}", Pending::FontSize},
      {"{FontBold}", Pending::FontBold},       {"{FontItalic}", Pending::FontItalic},
      {"{FontUnderline}", Pending::FontUnderline}, {"{FontStrikthru}", Pending::FontStrikthru},
      {"{NewText}", Pending::NewText},         {"{SwitchText}", Pending::SwitchText}};
  for (const auto &[name, p] : pendingWords)
    if (is(name)) {
      pending_ = p;
      haveBlockStart_ = false;
      return true;
    }
  pending_ = Pending::None;
  const auto inlineNumber = [&] {
    consumedNext = true;
    hooks_.log(next);
    return macroLeadingNumber(next);
  };
  const QLocale locale;
  const QDateTime now = QDateTime::currentDateTime();
  if (is("{Pause}")) {
    if (msgBox(QStringLiteral("Press any key to continue. Cancel to stop macro."), mb::OkCancel | mb::Information) ==
        mb::Cancel)
      stopped_ = true;
  } else if (is("{GotoTop}")) {
    if (t) t->setSelStart(0);
    searchStart_ = 1;
  } else if (is("{GotoEnd}")) {
    if (t) t->setSelStart(t->textLength());
    searchStart_ = t ? t->textLength() : 1;
  } else if (is("{MoveHome}")) {
    if (t) {
      const int line = lineOf(t->selStart());
      const int start = lineStart(line == 1 && !hooks_.moveHomeOnFirstLine ? 2 : line);
      if (start >= 0) t->setSelStart(start);
    }
  } else if (is("{MoveEnd}")) {
    if (t) {
      const int start = lineStart(lineOf(t->selStart()) + 1);
      t->setSelStart(std::max(0, (start >= 0 ? start : t->selStart()) - 1));
    }
  } else if (is("{HoldCursorPosition}")) {
    if (t) held_ = t->selStart();
  } else if (is("{GotoCursorPosition}")) {
    if (t) t->setSelStart(clampPosition(held_));
    searchStart_ = held_;
  } else if (is("{SelectAll}")) {
    if (t) t->selectAll();
  } else if (is("{SelectNone}")) {
    if (t) t->setSelLength(0);
  } else if (is("{SelectPasted}")) {
    if (t) {
      t->setSelStart(clampPosition(pastePos_));
      t->setSelLength(std::min(pasteLen_, t->textLength() - t->selStart()));
    }
  } else if (is("{Copy}") || is("{Cut}")) {
    if (t && t->selLength() > 0) {
      if (!hooks_.richClipboard) {
        QApplication::clipboard()->setText(t->selText());
        if (is("{Cut}")) insert(QString());
      } else if (is("{Cut}")) {
        t->cut();
        if (hooks_.markAltered) hooks_.markAltered();
      } else {
        t->copy();
      }
    }
  } else if (is("{Delete}")) {
    if (t) insert(QString());
  } else if (is("{Paste}")) {
    if (t && !hooks_.richClipboard) {
      const QString clip = QApplication::clipboard()->text();
      pastePos_ = t->selStart();
      pasteLen_ = controlLength(clip);
      insert(clip);
    } else if (t) {
      pastePos_ = t->selStart();
      const int lengthBefore = t->textLength() - t->selLength();
      t->paste();
      // What the paste put in, however the clipboard's text was formatted.
      pasteLen_ = std::max(0, t->textLength() - lengthBefore);
      if (hooks_.markAltered) hooks_.markAltered();
    }
  } else if (is("{Indent}")) {
    const double n = inlineNumber();
    if (t) t->setIndentL(int(std::clamp(n * hooks_.tabWidthTwips, 0.0, 31680.0)));
  } else if (is("{Hanging}")) {
    const double n = inlineNumber();
    if (t) t->setIndentFL(int(std::clamp(-n * hooks_.tabWidthTwips, -31680.0, 31680.0)));
  } else if (is("{RightIndent}")) {
    const double n = inlineNumber();
    if (t) t->setIndentR(int(std::clamp(n * hooks_.tabWidthTwips, 0.0, 31680.0)));
  } else if (is("{FontForeColor}")) {
    const double n = inlineNumber();
    if (t && n >= 0 && n <= 0xFFFFFF) t->setForeColor(long(n));
  } else if (hooks_.paragraphCommands && is("{CtrlChars}")) {
    if (t) t->setControlChars(true);
  } else if (hooks_.paragraphCommands && is("{AlignJustify}")) {
    if (t) t->setAlignment(3);
  } else if (hooks_.paragraphCommands && (is("{SpacingTop}") || is("{SpacingBottom}"))) {
    const double n = inlineNumber();
    const int twips = int(std::clamp(n * 50, 0.0, 31680.0));
    if (t) is("{SpacingTop}") ? t->setIndentT(twips) : t->setIndentB(twips);
  } else if (hooks_.paragraphCommands && is("{LineSpacing}")) {
    const double n = inlineNumber();
    if (t && n >= 1 && n <= 1000) t->setLineSpacing(int(n));
  } else if (hooks_.paragraphCommands && is("{LineSpacingExact}")) {
    const double n = inlineNumber();
    if (t && n >= 1 && n <= 31680) t->setLineSpacingT(int(n));
  } else if (hooks_.paragraphCommands && is("{FontTextBkColor}")) {
    const double n = inlineNumber();
    if (t && n >= 0 && n <= 0xFFFFFF) t->setTextBkColor(long(n));
  } else if (is("{FontSuperscript}")) {
    if (t) t->setBaseLine(hooks_.superscriptTwips);
  } else if (is("{FontSubscript}")) {
    if (t) t->setBaseLine(-hooks_.superscriptTwips);
  } else if (is("{FontNoSubSuper}")) {
    if (t) t->setBaseLine(0);
  } else if (is("{FontNoFormatting}")) {
    if (t) {
      t->setFontItalic(0);
      t->setFontBold(0);
      t->setFontUnderline(0);
      t->setFontStrikethru(0);
      t->setForeColor(0);
      if (hooks_.paragraphCommands) t->setTextBkColor(0xFFFFFF);
    }
  } else if (is("{FontUppercase}") || is("{FontLowercase}")) {
    if (t && t->selLength() > 0) {
      const int start = t->selStart();
      const QString s = t->selText();
      const QString changed = is("{FontUppercase}") ? s.toUpper() : s.toLower();
      insert(changed);
      t->setSelStart(start);
      t->setSelLength(controlLength(changed));
    }
  } else if (is("{AlignLeft}")) {
    if (t) t->setAlignment(0);
  } else if (is("{AlignRight}")) {
    if (t) t->setAlignment(1);
  } else if (is("{AlignCenter}")) {
    if (t) t->setAlignment(2);
  } else if (is("{Time1}")) {
    insert(locale.toString(now.time(), QStringLiteral("hh:mm AP")));
  } else if (is("{Time2}")) {
    insert(now.time().toString(QStringLiteral("HH:mm")));
  } else if (is("{Time3}")) {
    insert(now.time().toString(QStringLiteral("HH:mm:ss")));
  } else if (w.size() == 7 && w.startsWith(QLatin1String("{date")) && w[5] >= u'1' && w[5] <= u'7' && w[6] == u'}') {
    static const char *forms[] = {"dddd, d MMMM yyyy", "ddd, d MMM yyyy", "d MMMM yyyy", "MM/dd/yy",
                                  "MM/dd/yyyy",        "dd.MM.yy",        "dd.MM.yyyy"};
    insert(locale.toString(now.date(), QLatin1String(forms[w[5].unicode() - u'1'])));
  } else {
    unrecognised_ = word;
    return false;
  }
  return true;
}

bool MacroInterpreter::dispatch(const QString &line, const QString &next, bool &consumedNext, bool &skipRound) {
  consumedNext = false;
  hooks_.log(line);
  if (!line.startsWith(QLatin1Char('{'))) {
    argument(line);
    return true;
  }
  if (hooks_.confirmEachStep) {
    const int answer = msgBox(QStringLiteral("Execute this command now?\r\n\r\n\"") + line + QLatin1Char('"'),
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (answer == mb::Cancel) skipRound = true;
    if (answer != mb::Yes) return true;
  }
  const qsizetype brace = line.indexOf(QLatin1Char('}'));
  if (brace < 0) {
    pending_ = Pending::None;
    return true;
  }
  if (command(line.left(brace + 1), next, consumedNext)) return true;
  msgBox(QStringLiteral("Not a recognised macro command:\r\n\r\n\"") + unrecognised_ +
             QStringLiteral("\"\r\n\r\nMacro execution terminated."),
         mb::OkOnly | mb::Exclamation);
  return false;
}

MacroEnd MacroInterpreter::run(const QStringList &lines) {
  startCaption_ = hooks_.activeCaption ? hooks_.activeCaption() : QString();
  const auto stop = [&] {
    if (!stopped_ && hooks_.stopRequested && hooks_.stopRequested()) stopped_ = true;
    return stopped_;
  };
  const auto isWord = [](const QString &line, const char *word) {
    return line.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  };
  qsizetype i = 0;
  while (i < lines.size()) {
    if (stop()) return MacroEnd::Stopped;
    const QString &line = lines[i];
    const bool repeat = isWord(line, "{RepeatTimes}");
    if (repeat || isWord(line, "{BeginLoop}")) {
      hooks_.log(line);
      qint64 count = MacroInterpreter::kLoopRounds;
      qsizetype body = i + 1;
      if (repeat) {
        const QString countLine = lines.value(i + 1);
        const double n = macroLeadingNumber(countLine);
        if (hooks_.wideCounts) count = qint64(std::clamp(n, -1.0, double(kMaxRounds)));
        else count = n < -32768 || n > 32767 ? 1 : qint64(n);
        hooks_.log(countLine);
        hooks_.log(hooks_.repeatStartLoggedAsWord ? QStringLiteral("{RepeatStart}") : lines.value(i + 2));
        body = i + 3;
      }
      QStringList bodyLines;
      qsizetype j = body;
      QString endLine;
      for (; j < lines.size(); ++j) {
        if (isWord(lines[j], "{RepeatEnd}") || isWord(lines[j], "{EndLoop}")) {
          endLine = lines[j];
          break;
        }
        if (lines[j] != QLatin1String(";")) bodyLines << lines[j];
      }
      finds_ = replacements_ = 0;
      for (qint64 r = 1; r <= count && !stop(); ++r) {
        round_ = r;
        findFailed_ = false;
        for (qsizetype b = 0; b < bodyLines.size(); ++b) {
          if (stop()) break;
          bool consumed = false, skipRound = false;
          if (!dispatch(bodyLines[b], bodyLines.value(b + 1), consumed, skipRound)) return MacroEnd::Unrecognised;
          // The taken line shows in the log where it stands, too.
          if (consumed) {
            ++b;
            if (!hooks_.takenLineLoggedOnce) hooks_.log(bodyLines.value(b));
          }
          if (skipRound || findFailed_) break;
        }
        if (findFailed_) break;
      }
      if (!endLine.isEmpty()) hooks_.log(endLine);
      i = j + 1;
      continue;
    }
    round_ = 1;
    finds_ = replacements_ = 0;
    findFailed_ = false;
    bool consumed = false, skipRound = false;
    if (!dispatch(line, lines.value(i + 1), consumed, skipRound)) return MacroEnd::Unrecognised;
    if (consumed && !hooks_.takenLineLoggedOnce) hooks_.log(lines.value(i + 1));
    i += consumed ? 2 : 1;
  }
  return stopped_ ? MacroEnd::Stopped : MacroEnd::Completed;
}

}  // namespace vh
