#include "file_manager/editors/editor_formatting.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QPalette>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/position_text_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/text_windows/word_count_box.h"
#include "file_manager/editors/editor_keys.h"
#include "file_manager/main_window/toc_marker_window.h"

namespace vh::shelver {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The grey of a ToC marker, and the Point of Exit marker's background.
constexpr long kMarkerGrey = colourValue(192, 192, 192);
constexpr long kExitMarkerBack = colourValue(192, 64, 0);
// The text keeps at least this much of the window's width beside the
// left offset.
constexpr int kLeastTextWidthTwips = 1440;

void focusEditorText(frm_RTF_HTM &w) { w.ThisTextCtrl->editor()->setFocus(); }

QString exitMarkerText() {
  const QString kept = Host::current().value(QStringLiteral("ExitMarkerText")).toString();
  return kept.isEmpty() ? QString::fromLatin1(kStopMarkerText) : kept;
}

// The settings lines of the key strings, the left offset and the place of
// its window, the colour window's markers and custom colours, and the page
// dialog's defaults for new texts, where the program has not bound them
// already.
void bindFormattingSettings() {
  Host &host = Host::current();
  const std::pair<const char *, int> lines[] = {
      {"ReturnColour1", 650},     {"ReturnBackColour1", 651}, {"ReturnColour2", 652},
      {"ReturnBackColour2", 653}, {"ReturnColour3", 654},     {"ReturnBackColour3", 655},
      {"ReturnFontName1", 656},   {"ReturnFontSize1", 657},   {"ReturnFontName2", 658},
      {"ReturnFontSize2", 659},   {"ReturnFontName3", 660},   {"ReturnFontSize3", 661},
      {"ReturnText1", 662},       {"ReturnText2", 663},       {"ReturnText3", 664},
      {"EditorLeftOffset", 181},  {"PositionText.Top", 707},  {"PositionText.Left", 708},
      {"FootnoteMarkerLeft", 548}, {"FootnoteMarkerRight", 549}, {"CustomTextColour", 550},
      {"CustomBackColour", 551},  {"QuickFont.UseThisColour", 648}, {"QuickFont.NoStyleChange", 649},
      {"Page.DefaultMarginLeft", 817}, {"Page.DefaultMarginTop", 818}, {"Page.DefaultMarginRight", 819},
      {"Page.DefaultMarginBottom", 820}, {"Page.DefaultPaperWidth", 821}, {"Page.DefaultPaperHeight", 822},
      {"Page.DefaultHeaderGap", 823}, {"Page.AlwaysA4AndCm", 206}};
  for (const auto &[role, line] : lines)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
}

}  // namespace

int largestLeftOffset(const frm_RTF_HTM &w) {
  return std::max(0, pixelsToTwips(w.contentsRect().width()) - kLeastTextWidthTwips);
}

namespace {

// The kept offset is shown only as far as the window's width lets the
// text show: a line written for a wider window, or by hand, never pushes
// the text out of sight.  The kept value itself stays for a wider window.
class LeftOffsetInWindow : public QObject {
 public:
  explicit LeftOffsetInWindow(frm_RTF_HTM &w) : QObject(&w), w_(w) {}
  void apply() {
    const int kept = Host::current().setting(QStringLiteral("EditorLeftOffset"), 0).toInt();
    const int largest = largestLeftOffset(w_);
    // 0 is also the value of a line never written: the window's own margin stays.
    if (kept > 0) w_.setTextLeftOffset(std::min(kept, largest));
    else if (w_.textLeftOffset() > largest) w_.setTextLeftOffset(largest);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == &w_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  frm_RTF_HTM &w_;
};

}  // namespace

QList<std::pair<int, int>> lineEndRanges(const QString &text, int start, int length) {
  QList<std::pair<int, int>> ranges;
  const int end = std::min<int>(int(text.size()), start + length);
  for (int i = std::max(0, start); i < end; ++i) {
    const char16_t u = text[i].unicode();
    if (u == u'\r' && i + 1 < end && text[i + 1] == QLatin1Char('\n')) {
      ranges.append({i, 2});
      ++i;
    } else if (u == u'\r' || u == u'\n' || u == 0x2028 || u == 0x2029) {
      ranges.append({i, 1});
    }
  }
  return ranges;
}

QList<std::pair<int, int>> verticalTabRanges(const QString &text, int from) {
  QList<std::pair<int, int>> ranges;
  for (qsizetype i = std::max(0, from); i < text.size(); ++i)
    if (text[i] == QChar(0x0B)) ranges.append({int(i), 1});
  return ranges;
}

QString verticalTabsReport(int count) {
  return QString::number(count) + QStringLiteral(" vertical tabs converted to new line characters.") + kCrLf + kCrLf +
         QStringLiteral("( these tabs occur in Internet files and need to be removed. )") + QLatin1Char('\t');
}

// Finds in the text and its cuts are string indices; the control counts a
// character beyond the Basic Multilingual Plane once, so each is mapped.
int pointOfExitPosition(const QString &text, const QString &marker) {
  const qsizetype at = marker.isEmpty() ? -1 : text.indexOf(marker);
  return at < 0 ? -1 : StringPositions(text).position(at);
}

WordCountSource wordCountSource(const QString &text, int caret, const QString &selection) {
  const int selected = StringPositions::length(selection);
  if (selected >= 2) return {selection, selected, QStringLiteral("selected text")};
  return {text.left(StringPositions(text).index(caret + 1)) + kCrLf, caret, QStringLiteral("text so far")};
}

void ChooseTextColours(frm_RTF_HTM &w) {
  Host &host = Host::current();
  host.DialogResult = -1;
  host.showTextColoursDialog();
  if (host.DialogResult >= 0) {
    TextControl &t = *w.ThisTextCtrl;
    t.setForeColor(long(host.value(QStringLiteral("TextForeColour"), 0).toLongLong()));
    t.setTextBkColor(long(host.value(QStringLiteral("TextBackColour"), 0xFFFFFF).toLongLong()));
    w.TextAltered = true;
  }
  focusEditorText(w);
}

void QuickFontCommand(frm_RTF_HTM &w) {
  // The window's two choices live in the settings file between runs.
  Host &host = Host::current();
  const std::pair<const char *, const char *> kept[] = {{"UseThisColour", "QuickFont.UseThisColour"},
                                                        {"NoStyleChange", "QuickFont.NoStyleChange"}};
  for (const auto &[value, role] : kept)
    host.setValue(QLatin1String(value), host.setting(QLatin1String(role), 0).toInt() == 1 ? 1 : 0);
  w.FontsCommand();
  for (const auto &[value, role] : kept)
    host.setSetting(QLatin1String(role), host.value(QLatin1String(value), 0).toInt() == 1 ? 1 : 0);
}

void QuickStripLineEnds(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  t.setControlChars(true);
  if (t.selLength() < 2) {
    msgBox(QStringLiteral("Line ends to spaces only possible with selected text."), mb::OkOnly | mb::Information,
           QString(), &w);
    return;
  }
  // The line ends are found as string indices of the text, where a
  // character outside the BMP counts two; the selection is mapped to them.
  const QString text = t.text();
  const StringPositions positions(text);
  const qsizetype from = positions.index(t.selStart()), to = positions.index(t.selStart() + t.selLength());
  QList<std::pair<int, int>> ranges = lineEndRanges(text, int(from), int(to - from));
  // A line end at the edge of a table cell or a text box is no line of the
  // text: Qt would delete the whole table or box with it.
  const std::vector<qsizetype> edges = lineEndsAtFlowEdges(*t.document(), text);
  ranges.removeIf([&edges](const std::pair<int, int> &r) { return touchesFlowEdge(edges, r.first, r.first + r.second); });
  t.setSelLength(0);
  if (ranges.isEmpty()) return;
  t.replaceStringRanges(text, ranges, QStringLiteral(" "));
  w.TextAltered = true;
}

void RemoveVerticalTabs(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  const int caret = t.selStart();
  const QString text = t.text();
  const QList<std::pair<int, int>> ranges = verticalTabRanges(text, int(StringPositions(text).index(caret)));
  if (!ranges.isEmpty()) {
    t.replaceStringRanges(text, ranges, QStringLiteral("\n"));
    w.TextAltered = true;
  }
  t.setSelStart(caret);
  msgBox(verticalTabsReport(int(ranges.size())), mb::OkOnly | mb::Information, QString(), &w);
  focusEditorText(w);
}

void CountWordsInText(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const WordCountSource source = wordCountSource(t.text(), t.selStart(), t.selLength() >= 2 ? t.selText() : QString());
  const QString report = wordCountReport(countWordsInText(source.text), source.characters, source.label);
  QApplication::restoreOverrideCursor();
  Host::current().setValue(QStringLiteral("DialogText"), report);
  frmWordsSoFar::showModal(&w);
  focusEditorText(w);
}

void InsertPointOfExit(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  t.setSelText(kCrLf);
  const long fore = t.foreColor(), back = t.textBkColor();
  t.setForeColor(colourValue(QApplication::palette().color(QPalette::Base)));
  t.setTextBkColor(kExitMarkerBack);
  t.setSelText(text_editor::exitMarkerLine(exitMarkerText(), QDateTime::currentDateTime()));
  t.setForeColor(fore < 0 ? 0 : fore);
  t.setTextBkColor(back);
  t.setSelText(kCrLf + kCrLf);
  w.TextAltered = true;
  focusEditorText(w);
}

void FindPointOfExit(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  const int at = pointOfExitPosition(t.text(), exitMarkerText());
  if (at < 0) WarnNoStopMarker();
  else t.setSelStart(at);
  focusEditorText(w);
}

void EnterToCMarker(frm_RTF_HTM &w, bool marker2) {
  Host &host = Host::current();
  TextControl &t = *w.ThisTextCtrl;
  const double size = t.fontSize();
  const int bold = t.fontBold(), italic = t.fontItalic();
  const long colour = t.foreColor();
  const int p = t.selStart();
  if (marker2) host.keepValue(QStringLiteral("TocUseMarker2"), 1);
  host.setValue(QStringLiteral("TocMarkerLevel"), QString());
  frmEnterToC::showModal(&w);
  const QString level = host.value(QStringLiteral("TocMarkerLevel")).toString();
  const bool second = host.keptValue(QStringLiteral("TocUseMarker2"), 0).toInt() == 1;
  if (marker2) host.keepValue(QStringLiteral("TocUseMarker2"), 0);
  if (level.size() == 1) {
    const QString marker = (second ? structureMarker2() : structureMarker1()) + level;
    t.setSelLength(0);
    t.setFontSize(6);
    t.setSelText(marker);
    // A marker beyond the Basic Multilingual Plane is one position.
    const int length = StringPositions::length(marker);
    t.setSelStart(p);
    t.setSelLength(length);
    t.setForeColor(kMarkerGrey);
    t.setFontItalic(0);
    t.setFontBold(0);
    t.setSelStart(p + length);
    w.TextAltered = true;
  } else {
    t.setSelStart(p);
  }
  // Typing goes on in the look the text had.
  t.setFontSize(size);
  t.setFontBold(bold);
  t.setFontItalic(italic);
  t.setForeColor(colour < 0 ? 0 : colour);
  focusEditorText(w);
}

void InsertImageAtCaret(frm_RTF_HTM &w) {
  TextWindowPick pick;
  pick.pattern = QString::fromLatin1(kImagePattern);
  pick.title = QStringLiteral("Insert image into text file");
  // The file dialog sends a picture to its own program: here a picture is
  // what is asked for, so it is handed back instead.
  Host &host = Host::current();
  const QVariant native = host.value(QStringLiteral("NativeExtensions"));
  const QString pictures = native.toString() + QLatin1Char(';') + QString(pick.pattern).remove(QLatin1String("*."));
  host.setValue(QStringLiteral("NativeExtensions"), pictures);
  const std::optional<QString> chosen = pickTextWindowFile(pick);
  host.setValue(QStringLiteral("NativeExtensions"), native);
  if (!chosen || chosen->isEmpty() || !QFileInfo(*chosen).isFile()) return focusEditorText(w);
  TextControl &t = *w.ThisTextCtrl;
  QString problem = QStringLiteral("the picture cannot be read");
  // The control's own message would not name the file: it is said here.
  const QMetaObject::Connection said =
      QObject::connect(&t, &TextControl::Error, &w, [&problem](int, const QString &description) {
        if (!description.isEmpty()) problem = description;
      });
  const bool inserted = t.objectInsertAsChar(*chosen);
  QObject::disconnect(said);
  if (inserted) w.TextAltered = true;
  else
    msgBox(QStringLiteral("Cannot Insert image: ") + *chosen + QStringLiteral(". Error ") + problem +
               QStringLiteral("."),
           mb::OkOnly | mb::Exclamation, QString(), &w);
  focusEditorText(w);
}

void ShowParagraphSpacing(frm_RTF_HTM &w) {
  const int before = w.ThisTextCtrl->indentT(), after = w.ThisTextCtrl->indentB();
  const int lines = w.ThisTextCtrl->lineSpacing();
  frmParaSpacing::showModal(w.ThisTextCtrl, &w);
  if (w.ThisTextCtrl->indentT() != before || w.ThisTextCtrl->indentB() != after ||
      w.ThisTextCtrl->lineSpacing() != lines)
    w.TextAltered = true;
  focusEditorText(w);
}

void ShowLeftOffset(frm_RTF_HTM &w) {
  // The offset is the room left of the text in normal view.
  if (w.ThisTextCtrl->viewMode() != TextControl::NormalView) w.ToggleViewMode();
  frmSetLeftOffset::showModal({[&w] { return w.textLeftOffset(); }, [&w] { return largestLeftOffset(w); },
                               [&w](int twips) { w.setTextLeftOffset(twips); }},
                              &w);
  focusEditorText(w);
}

void ShowKeyStrings(frm_RTF_HTM &w) {
  frmCtrlRet::showModal(&w);
  focusEditorText(w);
}

void installEditorFormatting(frm_RTF_HTM &w) {
  bindFormattingSettings();
  auto *offset = new LeftOffsetInWindow(w);
  w.installEventFilter(offset);
  offset->apply();
  // The key table's commands that no menu item carries.
  setEditorCommand(QStringLiteral("RemoveVerticalTabs"), [](frm_RTF_HTM &e) { RemoveVerticalTabs(e); });
  setEditorCommand(QStringLiteral("EnterToCMarker2"), [](frm_RTF_HTM &e) { EnterToCMarker(e, true); });
}

}  // namespace vh::shelver
