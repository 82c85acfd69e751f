#include "common/format_dialogs/text_cleaning.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/paragraph_dialogs.h"

namespace vh {
namespace {

constexpr QChar kSoftBreak(0x2028);
// Tab positions are kept in 16 bits: a stop beyond is not set.
constexpr int kLastTabPosition = 32767;
constexpr int kTabStops = 14;

struct Role {
  const char *name;
  bool TextCleaningOptions::*flag;
};
constexpr Role kFlagRoles[] = {
    {"Cleaning.RemoveFields", &TextCleaningOptions::removeFields},
    {"Cleaning.OneLineEndToTwo", &TextCleaningOptions::oneLineEndToTwo},
    {"Cleaning.LineSpacing", &TextCleaningOptions::lineSpacing},
    {"Cleaning.SetTabs", &TextCleaningOptions::setTabs},
    {"Cleaning.Indent", &TextCleaningOptions::indent},
    {"Cleaning.Justify", &TextCleaningOptions::justify},
    {"Cleaning.RemoveFormatting", &TextCleaningOptions::removeFormatting},
    {"Cleaning.HangingFirstLine", &TextCleaningOptions::hangingFirstLine},
};

// A text of this many characters or more shows how far its cleaning has
// come, and Esc stops it.
constexpr int kProgressFromCharacters = 200000;

class CleaningProgressWindow : public QDialog {
 public:
  explicit CleaningProgressWindow(QWidget *over) : QDialog(over) {
    setObjectName(QStringLiteral("frmCleaningProgress"));
    setWindowTitle(QStringLiteral("Cleaning text"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    lblStep = objectNamed(new QLabel(this), "lblStep");
    bar = objectNamed(new QProgressBar(this), "barProgress");
    bar->setRange(0, 100);
    layout->addWidget(lblStep);
    layout->addWidget(bar);
    layout->addWidget(new QLabel(QStringLiteral("Esc = stop"), this));
    setMinimumWidth(360);
  }
  QLabel *lblStep;
  QProgressBar *bar;
  bool stopped = false;
  // Esc and the close box stop the cleaning; the window stays until it ends.
  void reject() override { stopped = true; }

 protected:
  void closeEvent(QCloseEvent *event) override {
    stopped = true;
    event->ignore();
  }
};

// How far a step has come through the text, shown for a long text, and
// whether the user has stopped it.
class CleaningProgress {
 public:
  CleaningProgress(TextControl &text, bool shown) : length_(std::max(1, text.document()->characterCount())) {
    if (!shown) return;
    window_ = std::make_unique<CleaningProgressWindow>(text.window());
    window_->show();
  }
  ~CleaningProgress() {
    if (window_) window_->hide();
  }
  // False once stopped.
  bool at(const char *step, int position) {
    if (!window_) return true;
    const int percent = int(qint64(std::clamp(position, 0, length_)) * 100 / length_);
    if (step != step_ || percent != percent_ || ++calls_ % 32 == 0) {
      if (step != step_) window_->lblStep->setText(QString::fromUtf8(step));
      step_ = step;
      percent_ = percent;
      window_->bar->setValue(percent);
      QCoreApplication::processEvents();
    }
    return !window_->stopped;
  }
  bool stopped() const { return window_ && window_->stopped; }

 private:
  std::unique_ptr<CleaningProgressWindow> window_;
  int length_;
  const char *step_ = nullptr;
  int percent_ = -1;
  int calls_ = 0;
};

constexpr char kStepFields[] = "Removing field markers";
constexpr char kStepLineEnds[] = "Doubling line ends";
constexpr char kStepFormats[] = "Formatting paragraphs";
constexpr char kStepBreaks[] = "Making line breaks paragraph ends";

bool removeLinks(QTextDocument &doc, CleaningProgress &progress) {
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (!progress.at(kStepFields, block.position())) return false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || !fragment.charFormat().isAnchor()) continue;
      QTextCursor c(&doc);
      c.setPosition(fragment.position());
      c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      QTextCharFormat plain;
      plain.setAnchor(false);
      plain.setAnchorHref(QString());
      plain.setAnchorNames({});
      c.mergeCharFormat(plain);
    }
  }
  return true;
}

// Every soft line break in the range (the whole text without one) becomes
// a paragraph end.
bool softBreaksToParagraphs(QTextDocument &doc, const QTextCursor *range, CleaningProgress &progress) {
  QTextCursor found(&doc);
  found.setPosition(range ? range->selectionStart() : 0);
  while (true) {
    found = doc.find(QString(kSoftBreak), found);
    if (found.isNull()) break;
    if (range && found.selectionEnd() > range->selectionEnd()) break;
    if (!progress.at(kStepBreaks, found.position())) return false;
    found.removeSelectedText();
    found.insertBlock();
  }
  return true;
}

bool doubleLineEnds(QTextDocument &doc, CleaningProgress &progress) {
  // Soft breaks first, each followed by a second one.
  QTextCursor found(&doc);
  while (true) {
    found = doc.find(QString(kSoftBreak), found);
    if (found.isNull()) break;
    if (!progress.at(kStepLineEnds, found.position())) return false;
    found.clearSelection();
    found.insertText(QString(kSoftBreak));
  }
  // Then every paragraph end, the last one included.
  QList<int> ends;
  for (QTextBlock block = doc.begin(); block.isValid() && block.next().isValid(); block = block.next())
    ends.append(block.position() + block.length() - 1);
  QTextCursor c(&doc);
  for (auto it = ends.crbegin(); it != ends.crend(); ++it) {
    // From the end of the text back to its start.
    if (!progress.at(kStepLineEnds, doc.characterCount() - *it)) return false;
    c.setPosition(*it);
    c.insertBlock();
  }
  return true;
}

}  // namespace

TextCleaningOptions keptCleaningOptions() {
  const Host &host = Host::current();
  TextCleaningOptions o;
  for (const Role &r : kFlagRoles) o.*(r.flag) = host.setting(QString::fromLatin1(r.name), 0).toInt() == 1;
  o.fontName = host.setting(QStringLiteral("Cleaning.FontName")).toString();
  o.fontSize = host.setting(QStringLiteral("Cleaning.FontSize"), 0).toInt();
  o.tabValue = host.setting(QStringLiteral("Cleaning.TabValue"), 0).toInt();
  return o;
}

void keepCleaningOptions(const TextCleaningOptions &o) {
  Host &host = Host::current();
  for (const Role &r : kFlagRoles) host.setSetting(QString::fromLatin1(r.name), o.*(r.flag) ? 1 : 0);
  host.setSetting(QStringLiteral("Cleaning.FontName"), o.fontName);
  host.setSetting(QStringLiteral("Cleaning.FontSize"), o.fontSize);
  host.setSetting(QStringLiteral("Cleaning.TabValue"), o.tabValue);
}

TextCleaningOptions keptFormattingMacroOptions() {
  const Host &host = Host::current();
  TextCleaningOptions o = keptCleaningOptions();
  o.blackOnWhite = host.setting(QStringLiteral("Cleaning.BlackOnWhite"), 0).toInt() == 1;
  o.selectWholeText = host.setting(QStringLiteral("Cleaning.SelectWholeText"), 0).toInt() == 1;
  o.lineSpacingName = host.setting(QStringLiteral("Cleaning.LineSpacingName")).toString();
  o.spaceBefore = host.setting(QStringLiteral("Cleaning.SpaceBefore"), 0).toInt();
  o.spaceAfter = host.setting(QStringLiteral("Cleaning.SpaceAfter"), 0).toInt();
  return o;
}

void keepFormattingMacroOptions(const TextCleaningOptions &o) {
  keepCleaningOptions(o);
  Host &host = Host::current();
  host.setSetting(QStringLiteral("Cleaning.BlackOnWhite"), o.blackOnWhite ? 1 : 0);
  host.setSetting(QStringLiteral("Cleaning.SelectWholeText"), o.selectWholeText ? 1 : 0);
  host.setSetting(QStringLiteral("Cleaning.LineSpacingName"), o.lineSpacingName);
  host.setSetting(QStringLiteral("Cleaning.SpaceBefore"), o.spaceBefore);
  host.setSetting(QStringLiteral("Cleaning.SpaceAfter"), o.spaceAfter);
}

void RunFormattingMacro(TextControl &text, const TextCleaningOptions &o) {
  const bool selected = text.selLength() > 0;
  int start = text.selStart(), end = start + text.selLength();
  if (!selected && o.selectWholeText) {
    start = 0;
    end = text.textLength();
  }
  const bool ranged = selected || o.selectWholeText;
  // One step to undo: a single Ctrl+Z gives the text and its fields back.
  QTextCursor undoStep(text.document());
  undoStep.beginEditBlock();
  // Without a range the formats go to the caret's place, and the fields
  // from the caret to the end of the text.
  if (!ranged) end = text.textLength();
  text.setSelStart(start);
  text.setSelLength(ranged ? end - start : 0);
  // A settings file may hold a negative width: no indent, no stops then.
  const int tab = std::max(0, o.tabValue);
  if (o.indent) {
    text.setTabCurrent(1);
    text.setIndentL(tab);
    if (o.hangingFirstLine) text.setIndentFL(-tab);
  }
  if (o.blackOnWhite) {
    text.setTextBkColor(0xFFFFFF);
    text.setForeColor(0);
  }
  if (o.justify) text.setAlignment(TextControl::AlignJustify);
  if (o.lineSpacing) {
    text.setIndentT(o.spaceBefore * 50);
    text.setIndentB(o.spaceAfter * 50);
    // The first word the choice holds, as written.
    if (o.lineSpacingName.contains(QLatin1String("Single")))
      text.setLineSpacing(100);
    else if (o.lineSpacingName.contains(QLatin1String("half")))
      text.setLineSpacing(150);
    else if (o.lineSpacingName.contains(QLatin1String("Double")))
      text.setLineSpacing(200);
    else
      text.setLineSpacingT(cleaningNumber(o.lineSpacingName));
  }
  if (!o.fontName.isEmpty()) text.setFontName(o.fontName);
  if (o.fontSize > 0) text.setFontSize(o.fontSize);
  if (o.removeFormatting) {
    text.setFontBold(0);
    text.setFontUnderline(0);
  }
  if (o.setTabs && tab > 0) {
    QList<int> stops;
    for (int n = 1; n <= kTabStops && n * tab <= kLastTabPosition; ++n) stops.append(n * tab);
    text.setTabPos(stops);
  }
  if (o.removeFields) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    text.editor()->setUpdatesEnabled(false);
    text.setSelStart(start);
    text.setSelLength(0);
    QList<int> listed;
    for (int id = text.fieldNext(0); id != 0; id = text.fieldNext(id)) {
      text.setFieldCurrent(id);
      const int at = text.fieldStart() - 1;
      if (at > end) break;
      if (at >= start) listed.append(id);
    }
    // From the last: a removal never moves the fields still to come.
    for (auto it = listed.crbegin(); it != listed.crend(); ++it) {
      text.setFieldCurrent(*it);
      const int at = text.fieldStart() - 1;
      const int length = int(text.fieldText().size());
      if (!text.fieldDelete(true)) continue;
      text.setSelStart(at);
      text.setSelLength(length);
      text.setTextBkColor(0xFFFFFF);
      text.setForeColor(0);
      text.setFontUnderline(0);
    }
    text.editor()->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
  }
  undoStep.endEditBlock();
  text.setSelStart(start);
  text.setSelLength(0);
}

bool CleanText(TextControl &text, const TextCleaningOptions &o) {
  QTextDocument &doc = *text.document();
  QTextEdit &editor = *text.editor();
  const QTextCursor selected = editor.textCursor();
  const bool whole = !selected.hasSelection();
  // The range follows the text's changes before it.
  QTextCursor range(&doc);
  range.setPosition(selected.selectionStart());
  range.setPosition(selected.selectionEnd(), QTextCursor::KeepAnchor);
  const auto selectRange = [&] {
    if (whole) {
      range = QTextCursor(&doc);
      range.select(QTextCursor::Document);
    }
    editor.setTextCursor(range);
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  editor.setUpdatesEnabled(false);
  CleaningProgress progress(text, doc.characterCount() >= kProgressFromCharacters);
  // One step to undo, and one to take back when the user stops it.
  const int undoStepsBefore = doc.availableUndoSteps();
  QTextCursor group(&doc);
  group.beginEditBlock();
  const auto steps = [&]() -> bool {
    if (o.removeFields) {
      // The whole text, also when only a part is selected.
      for (int id = text.fieldNext(0); id != 0; id = text.fieldNext(0)) {
        text.setFieldCurrent(id);
        if (!progress.at(kStepFields, text.fieldStart())) return false;
        if (!text.fieldDelete(true)) break;
      }
      if (!removeLinks(doc, progress)) return false;
    }
    if (o.oneLineEndToTwo && !doubleLineEnds(doc, progress)) return false;
    if (!progress.at(kStepFormats, 0)) return false;
    selectRange();
    if (o.lineSpacing) {
      text.setIndentT(0);
      text.setIndentB(0);
      text.setLineSpacing(100);
    }
    if (o.setTabs) {
      if (!softBreaksToParagraphs(doc, nullptr, progress)) return false;
      selectRange();
      QList<int> stops;
      for (int n = 1; n <= kTabStops && o.tabValue > 0 && n * o.tabValue <= kLastTabPosition; ++n)
        stops.append(n * o.tabValue);
      text.setTabPos({});
      if (!stops.isEmpty()) text.setTabPos(stops);
    }
    if (!progress.at(kStepFormats, doc.characterCount() / 2)) return false;
    selectRange();
    if (o.indent) {
      text.setIndentL(o.tabValue);
      text.setIndentFL(-o.tabValue);
    }
    if (o.justify) text.setAlignment(TextControl::AlignJustify);
    if (!o.fontName.isEmpty()) text.setFontName(o.fontName);
    if (o.fontSize > 0) text.setFontSize(o.fontSize);
    if (o.removeFormatting) {
      text.setFontUnderline(0);
      text.setFontBold(0);
      text.setTextBkColor(0xFFFFFF);
      text.setForeColor(0);
    }
    selectRange();
    return softBreaksToParagraphs(doc, &range, progress);
  };
  const bool done = steps();
  group.endEditBlock();
  QTextCursor start(&doc);
  if (!done) {
    // Stopped: the text goes back to what it was, its selection too.
    if (doc.availableUndoSteps() > undoStepsBefore) doc.undo();
    start.setPosition(std::min(selected.anchor(), doc.characterCount() - 1));
    start.setPosition(std::min(selected.position(), doc.characterCount() - 1), QTextCursor::KeepAnchor);
  } else {
    start.setPosition(whole ? 0 : range.selectionStart());
  }
  editor.setTextCursor(start);
  editor.setUpdatesEnabled(true);
  QApplication::restoreOverrideCursor();
  if (!done)
    msgBox(QStringLiteral("The cleaning was stopped.\r\n\r\nThe text is as it was before."),
           mb::OkOnly | mb::Information, QString(), text.window());
  return done;
}

int cleaningNumber(const QString &label) {
  const QString t = label.trimmed();
  qsizetype digits = 0;
  while (digits < t.size() && t.at(digits).isDigit()) ++digits;
  bool ok = false;
  const int n = t.left(std::min<qsizetype>(digits, 9)).toInt(&ok);
  return ok ? n : 0;
}

frmFormattingMacro::frmFormattingMacro(std::function<int(QWidget *)> pickTabWidth, QWidget *parent,
                                       FormattingMacroForm form)
    : QDialog(parent), pickTabWidth_(std::move(pickTabWidth)), form_(form) {
  setObjectName(QStringLiteral("frmFormattingMacro"));
  // No caption, as the window was designed.
  setWindowTitle(QStringLiteral(" "));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const auto box = [this](const char *caption, const char *name) {
    return objectNamed(new QCheckBox(QString::fromUtf8(caption), this), name);
  };
  chkRemoveFields = box("Remove field markers from text", "chkRemoveFields");
  chkOneToTwo = box("One line end to two", "chkOneToTwo");
  chkLineSpacing = box("Remove line && paragraph spacing", "chkLineSpacing");
  chkSetTabs = box("Set tabs to this value", "chkSetTabs");
  chkIndent = box("Indent paragraph", "chkIndent");
  chkJustify = box("Justify paragraph", "chkJustify");
  chkRemoveFormatting = box("Remove bold, underline + colouring", "chkRemoveFormatting");
  chkHanging = box("Hanging first line", "chkHanging");
  chkNoFont = box("Do not use font name && size", "chkNoFont");
  lblFontName = objectNamed(new QLabel(this), "lblFontName");
  lblFontSize = objectNamed(new QLabel(this), "lblFontSize");
  lblTabValue = objectNamed(new QLabel(this), "lblTabValue");
  for (QLabel *l : {lblFontName, lblFontSize, lblTabValue}) {
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(60);
  }
  lblFontName->setMinimumWidth(160);
  cmdFont = objectNamed(new QPushButton(QStringLiteral("&Font"), this), "cmdFont");
  cmdTabs = objectNamed(new QPushButton(QStringLiteral("&Tabs"), this), "cmdTabs");
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdProceed->setDefault(true);

  auto *grid = new QGridLayout(this);
  int row = 0;
  for (QCheckBox *b : {chkRemoveFields, chkOneToTwo, chkLineSpacing}) grid->addWidget(b, row++, 0, 1, 3);
  grid->addWidget(chkSetTabs, row, 0);
  grid->addWidget(lblTabValue, row, 1);
  grid->addWidget(cmdTabs, row++, 2);
  for (QCheckBox *b : {chkIndent, chkHanging, chkJustify, chkRemoveFormatting}) grid->addWidget(b, row++, 0, 1, 3);
  grid->addWidget(cmdFont, row, 0);
  grid->addWidget(lblFontName, row, 1);
  grid->addWidget(lblFontSize, row++, 2);
  grid->addWidget(chkNoFont, row++, 0, 1, 3);
  auto *line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  grid->addWidget(line, row++, 0, 1, 3);
  if (wordProcessorForm())
    row = addWordProcessorParts(grid, row);
  else
    grid->addWidget(new QLabel(QStringLiteral("Action applies to entire text or just a selection"), this), row++, 0, 1, 3);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, row, 0, 1, 3);

  const TextCleaningOptions o = wordProcessorForm() ? keptFormattingMacroOptions() : keptCleaningOptions();
  chkRemoveFields->setChecked(o.removeFields);
  chkOneToTwo->setChecked(o.oneLineEndToTwo);
  chkLineSpacing->setChecked(o.lineSpacing);
  chkSetTabs->setChecked(o.setTabs);
  chkIndent->setChecked(o.indent);
  chkJustify->setChecked(o.justify);
  chkRemoveFormatting->setChecked(o.removeFormatting);
  chkHanging->setChecked(o.hangingFirstLine);
  lblFontName->setText(o.fontName);
  lblFontSize->setText(o.fontSize > 0 ? QString::number(o.fontSize) : QString());
  lblTabValue->setText(QString::number(o.tabValue));
  if (wordProcessorForm()) {
    chkBlackOnWhite->setChecked(o.blackOnWhite);
    chkSelectWholeText->setChecked(o.selectWholeText);
    lblLineSpacing->setText(o.lineSpacingName);
    lblParaBefore->setText(QString::number(o.spaceBefore));
    lblParaAfter->setText(QString::number(o.spaceAfter));
    const int choice = Host::current().setting(QStringLiteral("Cleaning.AltDChoice"), 0).toInt();
    if (choice >= 0 && choice < 5) optAltD[choice]->setChecked(true);
  }
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);

  // These two are kept as soon as they are clicked.
  connect(chkRemoveFields, &QCheckBox::clicked, this,
          [](bool on) { Host::current().setSetting(QStringLiteral("Cleaning.RemoveFields"), on ? 1 : 0); });
  connect(chkRemoveFormatting, &QCheckBox::clicked, this,
          [](bool on) { Host::current().setSetting(QStringLiteral("Cleaning.RemoveFormatting"), on ? 1 : 0); });
  connect(chkNoFont, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    lblFontName->clear();
    lblFontSize->clear();
  });
  connect(cmdFont, &QPushButton::clicked, this, &frmFormattingMacro::ChooseFontClick);
  connect(cmdTabs, &QPushButton::clicked, this, &frmFormattingMacro::TabsClick);
  connect(cmdProceed, &QPushButton::clicked, this, &frmFormattingMacro::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(sizeHint());
}

bool frmFormattingMacro::ask(std::function<int(QWidget *)> pickTabWidth, QWidget *parent) {
  return ask(std::move(pickTabWidth), parent, FormattingMacroForm::Cleaning);
}

bool frmFormattingMacro::ask(std::function<int(QWidget *)> pickTabWidth, QWidget *parent, FormattingMacroForm form) {
  frmFormattingMacro window(std::move(pickTabWidth), parent, form);
  runModal(window);
  return window.proceed;
}

int frmFormattingMacro::addWordProcessorParts(QGridLayout *grid, int row) {
  setWindowTitle(QStringLiteral("Macro hotkey:   < Alt-D >"));
  chkRemoveFields->setText(QStringLiteral("Remove fields from text/selection"));
  chkLineSpacing->setText(QStringLiteral("Alter line/paragraph spacing"));
  chkJustify->setText(QStringLiteral("Justify text"));
  chkRemoveFormatting->setText(QStringLiteral("Remove bold and underline"));
  chkOneToTwo->hide();
  // The word processor's form names three controls its own way.
  chkHanging->setObjectName(QStringLiteral("chkHangingFirstLine"));
  chkNoFont->setObjectName(QStringLiteral("chkNoFontSpecs"));
  cmdProceed->setObjectName(QStringLiteral("cmdAccept"));
  chkBlackOnWhite = objectNamed(new QCheckBox(QStringLiteral("Use black text on white background"), this), "chkBlackOnWhite");
  chkSelectWholeText =
      objectNamed(new QCheckBox(QStringLiteral("Select whole text if no prior selection"), this), "chkSelectWholeText");
  lblLineSpacing = objectNamed(new QLabel(this), "lblLineSpacing");
  lblParaBefore = objectNamed(new QLabel(this), "lblParaBefore");
  lblParaAfter = objectNamed(new QLabel(this), "lblParaAfter");
  for (QLabel *l : {lblLineSpacing, lblParaBefore, lblParaAfter}) {
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(60);
  }
  lblLineSpacing->setMinimumWidth(160);
  cmdLineSpacing = objectNamed(new QPushButton(QStringLiteral("&Line spacing"), this), "cmdLineSpacing");
  cmdParagraph = objectNamed(new QPushButton(QStringLiteral("&Paragraph"), this), "cmdParagraph");
  cmdProceed->setText(QStringLiteral("E&xecute macro"));
  grid->addWidget(cmdLineSpacing, row, 0);
  grid->addWidget(lblLineSpacing, row++, 1, 1, 2);
  grid->addWidget(cmdParagraph, row, 0);
  // The two spacing values under their names.
  auto *spacing = new QGridLayout;
  spacing->addWidget(new QLabel(QStringLiteral("Before"), this), 0, 0);
  spacing->addWidget(lblParaBefore, 0, 1);
  spacing->addWidget(new QLabel(QStringLiteral("After"), this), 0, 2);
  spacing->addWidget(lblParaAfter, 0, 3);
  grid->addLayout(spacing, row++, 1, 1, 2);
  grid->addWidget(chkBlackOnWhite, row++, 0, 1, 3);
  grid->addWidget(chkSelectWholeText, row++, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Use <Alt-D> to activate one of the following:"), this), row++, 0, 1, 3);
  static const char *const kChoices[5] = {"Formatting (see above)", "Case alteration", "Outline tree of text",
                                          "Run macro module", "Remove excess line-ends from text"};
  for (int i = 0; i < 5; ++i) {
    optAltD[i] = new QRadioButton(QString::fromLatin1(kChoices[i]), this);
    optAltD[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    grid->addWidget(optAltD[i], row++, 0, 1, 3);
    // The Alt+D choice is the key's at once.
    connect(optAltD[i], &QRadioButton::clicked, this,
            [i] { Host::current().setSetting(QStringLiteral("Cleaning.AltDChoice"), i); });
  }
  // As the other two boxes of the settings, these are kept on the click,
  // also when the macro is then cancelled.
  connect(chkBlackOnWhite, &QCheckBox::clicked, this,
          [](bool on) { Host::current().setSetting(QStringLiteral("Cleaning.BlackOnWhite"), on ? 1 : 0); });
  connect(chkSelectWholeText, &QCheckBox::clicked, this,
          [](bool on) { Host::current().setSetting(QStringLiteral("Cleaning.SelectWholeText"), on ? 1 : 0); });
  connect(cmdLineSpacing, &QPushButton::clicked, this, &frmFormattingMacro::LineSpacingClick);
  connect(cmdParagraph, &QPushButton::clicked, this, &frmFormattingMacro::ParagraphClick);
  return row;
}

void frmFormattingMacro::LineSpacingClick() {
  // The align-and-indent window in its chooser role hands the line
  // spacing back as text and leaves every text alone.
  TextControl untouched;
  const QString chosen = chooseFromIndentWindow(30, untouched, this);
  // Closed without a line spacing the stored one stays: an empty answer
  // would lose the user's choice.
  if (chosen.isEmpty()) return;
  lblLineSpacing->setText(chosen);
  Host::current().setSetting(QStringLiteral("Cleaning.LineSpacingName"), chosen);
}

void frmFormattingMacro::ParagraphClick() {
  const std::optional<std::pair<long, long>> spacing = chooseParagraphSpacing(nullptr, this);
  if (!spacing) return;
  const int before = int(spacing->first);
  const int after = int(spacing->second);
  Host &h = Host::current();
  h.setSetting(QStringLiteral("Cleaning.SpaceBefore"), before);
  h.setSetting(QStringLiteral("Cleaning.SpaceAfter"), after);
  lblParaBefore->setText(QString::number(before));
  lblParaAfter->setText(QString::number(after));
}

TextCleaningOptions frmFormattingMacro::shownOptions() const {
  TextCleaningOptions o;
  o.removeFields = chkRemoveFields->isChecked();
  o.oneLineEndToTwo = chkOneToTwo->isChecked();
  o.lineSpacing = chkLineSpacing->isChecked();
  o.setTabs = chkSetTabs->isChecked();
  o.indent = chkIndent->isChecked();
  o.justify = chkJustify->isChecked();
  o.removeFormatting = chkRemoveFormatting->isChecked();
  o.hangingFirstLine = chkHanging->isChecked();
  o.fontName = lblFontName->text();
  o.fontSize = cleaningNumber(lblFontSize->text());
  o.tabValue = cleaningNumber(lblTabValue->text());
  if (wordProcessorForm()) {
    o.blackOnWhite = chkBlackOnWhite->isChecked();
    o.selectWholeText = chkSelectWholeText->isChecked();
    o.lineSpacingName = lblLineSpacing->text();
    o.spaceBefore = cleaningNumber(lblParaBefore->text());
    o.spaceAfter = cleaningNumber(lblParaAfter->text());
  }
  return o;
}

void frmFormattingMacro::Proceed() {
  if (wordProcessorForm())
    keepFormattingMacroOptions(shownOptions());
  else
    keepCleaningOptions(shownOptions());
  proceed = true;
  accept();
}

void frmFormattingMacro::ChooseFontClick() {
  QFont current;
  if (!lblFontName->text().isEmpty()) current.setFamily(lblFontName->text());
  if (const int size = cleaningNumber(lblFontSize->text()); size > 0) current.setPointSize(size);
  const std::optional<QFont> font = ChooseFont(this, current);
  if (!font || font->family().isEmpty()) return;
  // The chosen font is the option's at once, also when the cleaning is
  // then cancelled.
  const int size = font->pointSizeF() > 0 ? int(std::lround(font->pointSizeF())) : 0;
  Host &host = Host::current();
  host.setSetting(QStringLiteral("Cleaning.FontName"), font->family());
  host.setSetting(QStringLiteral("Cleaning.FontSize"), size);
  lblFontName->setText(font->family());
  lblFontSize->setText(size > 0 ? QString::number(size) : QString());
  chkNoFont->setChecked(false);
}

void frmFormattingMacro::TabsClick() {
  // Only the width is picked here; the text keeps its tabs.
  if (!pickTabWidth_) return;
  lblTabValue->setText(QString::number(pickTabWidth_(this)));
}

}  // namespace vh
