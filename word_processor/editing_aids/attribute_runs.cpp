#include "word_processor/editing_aids/attribute_runs.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_commands.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {

QString familyOf(const QTextDocument &doc, const QTextCharFormat &f) {
  if (f.hasProperty(QTextFormat::FontFamilies) || f.hasProperty(QTextFormat::FontFamily)) return f.font().family();
  return doc.defaultFont().family();
}

bool carries(const QTextDocument &doc, const QTextCharFormat &f, const AttributeQuery &q) {
  switch (q.kind) {
    case AttrByStrikethru: return f.fontStrikeOut();
    case AttrByUnderline: return f.fontUnderline();
    default:
      if (familyOf(doc, f).compare(q.fontName, Qt::CaseInsensitive) != 0) return false;
      if (!q.checkFontSize) return true;
      {
        const double size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : doc.defaultFont().pointSizeF();
        return int(std::lround(size)) == q.fontSize;
      }
  }
}

// Kept for the run of the program, not in the settings.
bool &confirmEach() {
  static bool confirm = false;
  return confirm;
}

}  // namespace

QList<AttributeRun> findAttributeRuns(const QTextDocument &doc, int from, int to, const AttributeQuery &query) {
  QList<AttributeRun> runs;
  if (query.kind == AttrByFontName && query.fontName.isEmpty()) return runs;
  AttributeQuery continuing = query;
  continuing.checkFontSize = false;
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    bool open = false;
    // The open run ends in a note's reference, or has taken in the text of
    // the note with this serial.
    bool endsInReference = false;
    int takenNote = -1;
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment piece = it.fragment();
      if (!piece.isValid()) continue;
      const QTextCharFormat f = piece.charFormat();
      const int pieceEnd = piece.position() + piece.length();
      // The text of a footnote, endnote, header or footer stands inline at
      // its place but is none of the text the walk reads: it is never a run
      // of its own.  A note goes whole with the reference a run takes, even
      // past the range's end, or removing the run would leave the note
      // behind without its reference.
      if (f.hasProperty(rtf::kNoteKindProperty)) {
        const int serial = f.intProperty(rtf::kNoteSerialProperty);
        if (open && runs.last().end == piece.position() && (endsInReference || takenNote == serial)) {
          runs.last().end = pieceEnd;
          takenNote = serial;
        } else {
          open = false;
        }
        endsInReference = false;
        continue;
      }
      takenNote = -1;
      const int start = std::max(piece.position(), from);
      const int end = std::min(pieceEnd, to);
      if (start >= end) {
        open = false;
        continue;
      }
      // The chosen size counts for a run's first character only: the run
      // goes on in any size of the same font.
      if (open && runs.last().end == start && carries(doc, f, continuing)) {
        runs.last().end = end;
      } else if (carries(doc, f, query)) {
        runs.append({start, end});
        open = true;
      } else {
        open = false;
      }
      endsInReference = open && end == pieceEnd && f.boolProperty(rtf::kAutoNumberProperty);
    }
  }
  return runs;
}

AttributeRunResult applyAttributeRuns(QTextDocument &doc, const QList<AttributeRun> &runs,
                                      const AttributeAction &action, QTextDocument *collect,
                                      const std::function<void(int, int)> &select,
                                      const std::function<RunAnswer()> &ask, const std::function<bool()> &stop) {
  AttributeRunResult r;
  // Unattended, the whole run is one step to undo and one relayout.
  QTextCursor group(&doc);
  const bool unattended = !ask;
  if (unattended) group.beginEditBlock();
  QTextCursor into;
  if (collect) {
    into = QTextCursor(collect);
    into.movePosition(QTextCursor::End);
  }
  int shift = 0;  // what the changes so far moved the later runs by
  for (const AttributeRun &run : runs) {
    if (stop && stop()) {
      r.stopped = true;
      break;
    }
    const int start = run.start + shift, end = run.end + shift;
    if (ask) {
      if (select) select(start, end);
      const RunAnswer answer = ask();
      if (answer == RunAnswer::Cancel) break;
      if (answer == RunAnswer::No) continue;
    }
    QTextCursor c(&doc);
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    ++r.done;
    if (collect) {
      // Each item on a line of its own, numbered ones after an empty line;
      // the line ends and numbers in plain characters, not in the
      // attribute of the run before.
      into.insertBlock(into.blockFormat(), QTextCharFormat());
      if (action.addNumbering) {
        into.insertBlock(into.blockFormat(), QTextCharFormat());
        into.insertText(QString::number(r.done) + QStringLiteral(":"), QTextCharFormat());
      }
      CarryPictures(doc, start, end, *collect);
      into.insertFragment(c.selection());
    }
    if (action.replaceWithNumber) {
      // In plain characters: a number in the run's own font or attribute
      // would be a run for the next scan to remove again.
      QTextCharFormat f;
      if (action.highlightBackground) {
        if (const auto colour = resolveColourValue(action.highlightColour)) f.setBackground(*colour);
      }
      const QString number = action.leftFlank + QString::number(r.done) + action.rightFlank;
      c.insertText(number, f);
      shift += int(number.size()) - (end - start);
    } else if (!action.justCollect) {
      c.removeSelectedText();
      shift -= end - start;
    }
  }
  if (unattended) group.endEditBlock();
  return r;
}

frmStrikethru::frmStrikethru(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmStrikethru"));
  setWindowTitle(QStringLiteral("Remove/collect instances of attributes/font name"));
  ScribeSettings &s = G().settings;
  auto *outer = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  QList<QAction *> commands;
  auto item = [this, bar, &commands](const char *name, const QString &caption, std::function<void()> handler) {
    addNamedCommand(this, bar, nullptr, name, caption, QString(), std::move(handler), commands);
  };
  item("mnuExit", QStringLiteral("E&xit"), [this] { close(); });
  item("mnuFont", QStringLiteral("&Font"), [this] { cmdFont_Click(); });
  item("mnuProceed", QStringLiteral("&Proceed"), [this] { cmdProceed_Click(); });

  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *g = new QGridLayout(Frame1);
  optFontName = objectNamed(new QRadioButton(QStringLiteral("Font name"), Frame1), "optFontName");
  optStrikethru = objectNamed(new QRadioButton(QStringLiteral("Strikethru"), Frame1), "optStrikethru");
  optUnderline = objectNamed(new QRadioButton(QStringLiteral("Underline"), Frame1), "optUnderline");
  lblFontName = objectNamed(new QLabel(Frame1), "lblFontName");
  lblFontSize = objectNamed(new QLabel(Frame1), "lblFontSize");
  cmdFont = objectNamed(new QPushButton(QStringLiteral("&Font"), Frame1), "cmdFont");
  chkChosenFontSize = objectNamed(new QCheckBox(QStringLiteral("Check font size"), Frame1), "chkChosenFontSize");
  chkReplaceWithNumber = objectNamed(new QCheckBox(QStringLiteral("Replace sections with flanked numbers"), Frame1),
                                     "chkReplaceWithNumber");
  txtBegin = objectNamed(new QLineEdit(Frame1), "txtBegin");
  txtEnd = objectNamed(new QLineEdit(Frame1), "txtEnd");
  cmdEndnoteCharLeft = objectNamed(new QPushButton(QStringLiteral("..."), Frame1), "cmdEndnoteCharLeft");
  cmdEndnoteCharRight = objectNamed(new QPushButton(QStringLiteral("..."), Frame1), "cmdEndnoteCharRight");
  chkHighlightBackground =
      objectNamed(new QCheckBox(QStringLiteral("Highlight using background"), Frame1), "chkHighlightBackground");
  lblWhichBackHighlight = objectNamed(new QLabel(Frame1), "lblWhichBackHighlight");
  lblWhichBackHighlight->setFixedSize(twipsToPixels(600), twipsToPixels(300));
  lblWhichBackHighlight->setAutoFillBackground(true);
  cmdBackgroundColour = objectNamed(new QPushButton(QStringLiteral("Colour"), Frame1), "cmdBackgroundColour");
  chkJustCollectItems =
      objectNamed(new QCheckBox(QStringLiteral("Just collect items (no delete)"), Frame1), "chkJustCollectItems");
  chkAddNumbering = objectNamed(new QCheckBox(QStringLiteral("Add numbering"), Frame1), "chkAddNumbering");
  chkConfirmOp = objectNamed(new QCheckBox(QStringLiteral("Confirm each removal"), Frame1), "chkConfirmOp");
  lblRange = objectNamed(new QLabel(Frame1), "lblRange");
  g->addWidget(optFontName, 0, 0);
  g->addWidget(lblFontName, 0, 1);
  g->addWidget(lblFontSize, 0, 2);
  g->addWidget(cmdFont, 0, 3);
  g->addWidget(optStrikethru, 1, 0);
  g->addWidget(chkChosenFontSize, 1, 1, 1, 2);
  g->addWidget(optUnderline, 2, 0);
  g->addWidget(chkReplaceWithNumber, 3, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Left flank"), Frame1), 4, 0);
  g->addWidget(txtBegin, 4, 1);
  g->addWidget(cmdEndnoteCharLeft, 4, 2);
  g->addWidget(new QLabel(QStringLiteral("Right flank"), Frame1), 5, 0);
  g->addWidget(txtEnd, 5, 1);
  g->addWidget(cmdEndnoteCharRight, 5, 2);
  g->addWidget(chkHighlightBackground, 6, 0, 1, 2);
  g->addWidget(lblWhichBackHighlight, 6, 2);
  g->addWidget(cmdBackgroundColour, 6, 3);
  g->addWidget(chkJustCollectItems, 7, 0, 1, 2);
  g->addWidget(chkAddNumbering, 7, 2, 1, 2);
  g->addWidget(chkConfirmOp, 8, 0, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Range for operation :"), Frame1), 9, 0);
  g->addWidget(lblRange, 9, 1, 1, 3);
  outer->addWidget(Frame1);

  Frame2 = objectNamed(new QFrame(this), "Frame2");
  auto *textRow = new QHBoxLayout(Frame2);
  textRow->setContentsMargins(0, 0, 0, 0);
  lblLeftMargin = objectNamed(new QLabel(Frame2), "lblLeftMargin");
  lblLeftMargin->setFixedWidth(twipsToPixels(120));
  TXTextControl1 = objectNamed(new TextControl(Frame2), "TXTextControl1");
  textRow->addWidget(lblLeftMargin);
  textRow->addWidget(TXTextControl1, 1);
  outer->addWidget(Frame2, 1);
  TXTextControl1->editor()->installEventFilter(this);

  auto *buttons = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdStopOp = objectNamed(new QPushButton(QStringLiteral("&Stop"), this), "cmdStopOp");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdCancel");
  for (QPushButton *b : {cmdProceed, cmdStopOp, cmdCancel}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);
  cmdStopOp->setEnabled(false);
  // The menu bar's titles show the same Alt letters as these buttons and
  // run the same commands; a letter two controls share only moves the
  // focus, so the menu alone owns it.
  for (QPushButton *b : {cmdFont, cmdProceed, cmdCancel}) b->setShortcut(QKeySequence());

  connect(cmdFont, &QPushButton::clicked, this, &frmStrikethru::cmdFont_Click);
  connect(cmdProceed, &QPushButton::clicked, this, &frmStrikethru::cmdProceed_Click);
  connect(cmdStopOp, &QPushButton::clicked, this, &frmStrikethru::cmdStopOp_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdBackgroundColour, &QPushButton::clicked, this, &frmStrikethru::cmdBackgroundColour_Click);
  connect(cmdEndnoteCharLeft, &QPushButton::clicked, this, [this] { cmdEndnoteChar_Click(txtBegin); });
  connect(cmdEndnoteCharRight, &QPushButton::clicked, this, [this] { cmdEndnoteChar_Click(txtEnd); });
  connect(txtBegin, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(line::AttrLeftFlank, t); });
  connect(txtEnd, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(line::AttrRightFlank, t); });
  auto store = [this](QCheckBox *box, int settingLine) {
    connect(box, &QCheckBox::clicked, this, [box, settingLine] { G().settings.set(settingLine, box->isChecked() ? 1 : 0); });
  };
  store(chkChosenFontSize, line::AttrCheckFontSize);
  store(chkHighlightBackground, line::AttrHighlightBackground);
  store(chkAddNumbering, line::AttrAddNumbering);
  // Numbers in place of the runs and collecting only exclude each other.
  connect(chkReplaceWithNumber, &QCheckBox::clicked, this, [this] {
    G().settings.set(line::AttrReplaceWithNumber, chkReplaceWithNumber->isChecked() ? 1 : 0);
    if (chkReplaceWithNumber->isChecked()) {
      chkJustCollectItems->setChecked(false);
      G().settings.set(line::AttrJustCollect, 0);
    }
  });
  connect(chkJustCollectItems, &QCheckBox::clicked, this, [this] {
    G().settings.set(line::AttrJustCollect, chkJustCollectItems->isChecked() ? 1 : 0);
    if (chkJustCollectItems->isChecked()) {
      chkReplaceWithNumber->setChecked(false);
      G().settings.set(line::AttrReplaceWithNumber, 0);
    }
  });
  connect(chkConfirmOp, &QCheckBox::clicked, this, [this] { confirmEach() = chkConfirmOp->isChecked(); });

  // The load: boxes from their values.
  if (s.number(line::AttrReplaceWithNumber) == 1) s.set(line::AttrJustCollect, 0);
  chkChosenFontSize->setChecked(s.number(line::AttrCheckFontSize) == 1);
  chkReplaceWithNumber->setChecked(s.number(line::AttrReplaceWithNumber) == 1);
  chkHighlightBackground->setChecked(s.number(line::AttrHighlightBackground) == 1);
  chkJustCollectItems->setChecked(s.number(line::AttrJustCollect) == 1);
  chkAddNumbering->setChecked(s.number(line::AttrAddNumbering) == 1);
  chkConfirmOp->setChecked(confirmEach());
  txtBegin->setText(s.text(line::AttrLeftFlank));
  txtEnd->setText(s.text(line::AttrRightFlank));
  showHighlight();
  lblRange->setText(target_ && target_->selLength() > 0 ? QStringLiteral("Selection") : QStringLiteral("Entire text"));
  switch (int(s.number(line::AttrKind))) {
    case AttrByFontName: optFontName->setChecked(true); break;
    case AttrByUnderline: optUnderline->setChecked(true); break;
    default: optStrikethru->setChecked(true); break;
  }
  showFont();
  setMinimumSize(twipsToPixels(8260), twipsToPixels(6800));
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  loading_ = false;
}

void frmStrikethru::showModal(TextControl *target, QWidget *parent) {
  frmStrikethru w(target, parent);
  runModal(w);
  FocusActiveText();
}

void frmStrikethru::showFont() {
  const ScribeSettings &s = G().settings;
  lblFontName->setText(s.text(line::AttrFontName));
  const long size = s.number(line::AttrFontSize);
  lblFontSize->setText(size > 0 ? QString::number(size) : QString());
}

static long highlightColour() { return long(G().settings.number(line::AttrHighlightColour)); }

void frmStrikethru::showHighlight() {
  const long colour = highlightColour();
  QPalette p = lblWhichBackHighlight->palette();
  p.setColor(QPalette::Window, resolveColourValue(colour).value_or(QColor(Qt::yellow)));
  lblWhichBackHighlight->setPalette(p);
}

void frmStrikethru::cmdFont_Click() {
  ScribeSettings &s = G().settings;
  QFont initial(s.text(line::AttrFontName));
  if (s.number(line::AttrFontSize) > 0) initial.setPointSize(int(s.number(line::AttrFontSize)));
  const std::optional<QFont> f = ChooseFont(this, initial);
  if (!f || f->family().isEmpty()) return;
  s.set(line::AttrFontName, f->family());
  s.set(line::AttrFontSize, int(std::lround(f->pointSizeF())));
  showFont();
}

void frmStrikethru::cmdBackgroundColour_Click() {
  // Black is a colour like any other here.
  const long colour = PickColour(this, true, highlightColour());
  if (colour < 0) return;
  G().settings.set(line::AttrHighlightColour, qlonglong(colour));
  showHighlight();
}

void frmStrikethru::cmdEndnoteChar_Click(QLineEdit *flank) {
  CharacterTableOptions options;
  options.insert = [flank](const QString &character) { flank->insert(character); };
  frmASCIIBox::ask(options, this);
}

void clearSearchedAttribute(QTextDocument &collection, int kind) {
  if (kind != AttrByStrikethru && kind != AttrByUnderline) return;
  QTextCursor all(&collection);
  all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  QTextCharFormat off;
  if (kind == AttrByStrikethru) off.setFontStrikeOut(false);
  else off.setFontUnderline(false);
  all.mergeCharFormat(off);
}

void frmStrikethru::cmdStopOp_Click() {
  QCoreApplication::processEvents();
  StopRequest = true;
}

void frmStrikethru::cmdProceed_Click() {
  if (running_ || !target_) return;
  ScribeSettings &s = G().settings;
  const int kind = optFontName->isChecked() ? AttrByFontName : optUnderline->isChecked() ? AttrByUnderline : AttrByStrikethru;
  s.set(line::AttrKind, kind);
  s.set(line::AttrLeftFlank, txtBegin->text());
  s.set(line::AttrRightFlank, txtEnd->text());
  AttributeQuery q;
  q.kind = kind;
  q.fontName = s.text(line::AttrFontName);
  q.fontSize = int(s.number(line::AttrFontSize));
  q.checkFontSize = chkChosenFontSize->isChecked();
  if (kind == AttrByFontName && q.fontName.isEmpty()) {
    msgBox(QStringLiteral("No font name chosen."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (msgBox(QStringLiteral("Operation will examine every character in the current text.\r\nThis may take some time. "
                            "Continue?\r\n\r\n(to stop operation, click on red button)"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  AttributeAction a;
  a.justCollect = chkJustCollectItems->isChecked();
  a.replaceWithNumber = chkReplaceWithNumber->isChecked();
  a.addNumbering = chkAddNumbering->isChecked();
  a.highlightBackground = chkHighlightBackground->isChecked();
  a.highlightColour = highlightColour();
  a.leftFlank = txtBegin->text();
  a.rightFlank = txtEnd->text();
  QTextEdit *editor = target_->editor();
  const QTextCursor selection = editor->textCursor();
  QTextDocument &doc = *target_->document();
  const int from = selection.hasSelection() ? selection.selectionStart() : 0;
  const int to = selection.hasSelection() ? selection.selectionEnd() : doc.characterCount() - 1;
  QList<AttributeRun> runs;
  if (selection.hasComplexSelection()) {
    // A selection of table cells: the cells chosen, not every cell between
    // its ends.
    int firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    selection.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
    if (QTextTable *table = selection.currentTable())
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
          const QTextTableCell cell = table->cellAt(firstRow + r, firstColumn + c);
          runs += findAttributeRuns(doc, cell.firstPosition(), cell.lastPosition(), q);
        }
  } else {
    runs = findAttributeRuns(doc, from, to, q);
  }
  const QString verb = a.justCollect ? QStringLiteral("Collect") : QStringLiteral("Remove");
  running_ = true;
  StopRequest = false;
  // Each run shows its own items only.
  TXTextControl1->document()->clear();
  cmdStopOp->setEnabled(true);
  const int revision = doc.revision();
  std::function<RunAnswer()> ask;
  if (chkConfirmOp->isChecked())
    ask = [&verb] {
      switch (msgBox(verb + QStringLiteral(" this selection ?"), mb::YesNoCancel | mb::Question)) {
        case mb::Yes: return RunAnswer::Yes;
        case mb::No: return RunAnswer::No;
        default: return RunAnswer::Cancel;
      }
    };
  const AttributeRunResult r = applyAttributeRuns(
      doc, runs, a, TXTextControl1->document(),
      [editor](int start, int end) {
        QTextCursor c = editor->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        editor->setTextCursor(c);
        editor->ensureCursorVisible();
      },
      ask,
      [this] {
        QCoreApplication::processEvents();
        return StopRequest;
      });
  running_ = false;
  StopRequest = false;
  cmdStopOp->setEnabled(false);
  if (doc.revision() != revision) MarkActiveTextAltered();
  clearSearchedAttribute(*TXTextControl1->document(), kind);
  if (r.done > 0)
    msgBox(QString::number(r.done) + QStringLiteral(" instances of chosen attribute ") +
               (a.justCollect ? QStringLiteral("collected") : QStringLiteral("removed")) + QStringLiteral(" from text."),
           mb::OkOnly | mb::Information);
  target_->setSelStart(std::min(from, target_->textLength()));
  target_->setSelLength(0);
  TXTextControl1->setFocus();
}

void frmStrikethru::ToggleStrikeThrough() { TXTextControl1->setFontStrikethru(TXTextControl1->fontStrikethru() == 1 ? 0 : 1); }
void frmStrikethru::ToggleBold() { TXTextControl1->setFontBold(TXTextControl1->fontBold() == 1 ? 0 : 1); }
void frmStrikethru::ToggleItalic() { TXTextControl1->setFontItalic(TXTextControl1->fontItalic() == 1 ? 0 : 1); }
void frmStrikethru::ToggleUnderline() { TXTextControl1->setFontUnderline(TXTextControl1->fontUnderline() == 1 ? 0 : 1); }

void frmStrikethru::ToggleSmallCaps() {
  TextControl *t = TXTextControl1;
  if (t->smallCaps() == 1) {
    t->setSmallCaps(0);
    return;
  }
  t->setSmallCaps(1);
  if (t->selLength() <= 0) return;
  // Each letter keeps its own format; one that lowers to two characters
  // (a dotted capital I) pushes none of the others out of place.  The
  // selection covers the letters afterwards.
  ReplaceSelectionCharacters(*t, [](const QString &s) { return s.toLower(); });
}

void frmStrikethru::ResetCharacterFormat() {
  TextControl *t = TXTextControl1;
  t->setFontItalic(0);
  t->setFontUnderline(0);
  t->setFontStrikethru(0);
  t->setSmallCaps(0);
  t->setFontBold(0);
  t->setBaseLine(0);
  t->setTextBkColor(0xFFFFFF);
  t->setForeColor(0);
}

void frmStrikethru::ToggleViewMode() {
  TextControl *t = TXTextControl1;
  if (t->viewMode() == TextControl::NormalView) {
    lblLeftMargin->setFixedWidth(twipsToPixels(120));
    t->setViewMode(TextControl::PageView);
    // The page view's background as the program's other page views take it.
    t->setDarkPageBackground(G().settings.number(line::DarkPageBackground) == 1);
  } else {
    lblLeftMargin->setFixedWidth(twipsToPixels(280));
    t->setViewMode(TextControl::NormalView);
  }
}

void frmStrikethru::TransposeCharacters() {
  TextControl *t = TXTextControl1;
  const int caret = t->selStart();
  if (caret < 1 || caret >= t->textLength()) return;
  t->setSelStart(caret - 1);
  t->setSelLength(2);
  const QString pair = t->selText();
  // The two positions are two characters; one beyond the basic plane is
  // two units of the pair, and goes whole.
  const int firstUnits = pair.size() >= 2 && pair.at(0).isHighSurrogate() && pair.at(1).isLowSurrogate() ? 2 : 1;
  const QString first = pair.left(firstUnits), second = pair.mid(firstUnits);
  const bool twoCharacters =
      !second.isEmpty() && (second.size() == 1 || (second.size() == 2 && second.at(0).isHighSurrogate()));
  if (twoCharacters && !pair.contains(QLatin1Char('\r')) && !pair.contains(QLatin1Char('\n')) &&
      !pair.contains(QChar::ObjectReplacementCharacter)) {
    // Each character keeps its own format as it changes place.
    QTextCursor c = t->editor()->textCursor();
    const int start = c.selectionStart();
    c.setPosition(start + firstUnits);
    const QTextCharFormat firstFormat = c.charFormat();
    c.setPosition(start + firstUnits + int(second.size()));
    const QTextCharFormat secondFormat = c.charFormat();
    c.setPosition(start);
    c.setPosition(start + int(pair.size()), QTextCursor::KeepAnchor);
    c.beginEditBlock();
    c.insertText(second, secondFormat);
    c.insertText(first, firstFormat);
    c.endEditBlock();
    t->editor()->setTextCursor(c);
  }
  t->setSelStart(caret);
  t->setSelLength(0);
  t->setFocus();
}

bool frmStrikethru::eventFilter(QObject *watched, QEvent *event) {
  if (watched != TXTextControl1->editor() || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (k.shift == (shift::Ctrl | shift::Shift)) {
    switch (k.key) {
      case 'X': ToggleStrikeThrough(); return true;
      case 'B': ToggleBold(); return true;
      case 'I': ToggleItalic(); return true;
      case 'U': ToggleUnderline(); return true;
      case 'L': ToggleSmallCaps(); return true;
      case vk::Home: ResetCharacterFormat(); return true;
      default: break;
    }
  }
  if (k.shift == shift::Alt && k.key == vk::F3) {
    ToggleViewMode();
    return true;
  }
  if (k.shift == shift::Alt && k.key == 'S') {
    TransposeCharacters();
    return true;
  }
  return paneKey(k);
}

bool frmStrikethru::paneKey(const KeyCode &k) {
  TextControl &t = *TXTextControl1;
  constexpr int Ctrl = shift::Ctrl, Alt = shift::Alt, Shift = shift::Shift;
  const auto then = [&t](auto &&run) {
    run();
    t.setFocus();
    return true;
  };
  if (k.key == vk::Tab && k.shift == 0) return t.setSelText(QStringLiteral("\t")), true;
  if (k.key == vk::Enter && (k.shift == (Ctrl | Shift) || k.shift == Alt || k.shift == (Alt | Shift))) {
    const int which = k.shift == (Ctrl | Shift) ? 0 : k.shift == Alt ? 1 : 2;
    t.setSelText(G().settings.text(line::TextSnippet1 + which) + QStringLiteral("\r\n"));
    return true;
  }
  if (k.shift == Ctrl) {
    switch (k.key) {
      case '1': return then([&] { FontDialog::run(t, this); });
      case '4': return then([&] { ParagraphDialog::run(t, this); });
      case '7': return then([&] { PageSetupDialog::run(t, this); });
      case vk::F3: return t.setControlChars(!t.controlChars()), true;
      case vk::F5: return then([&] { BulletsNumberingDialog::run(t, this); });
      case 'F': return then([&] { FindReplaceDialog::runFind(t, this); });
      case 'R': return then([&] { FindReplaceDialog::run(t, this); });
      case 'A': return t.selectAll(), true;
      default: return false;
    }
  }
  if (k.shift == (Ctrl | Alt)) {
    switch (k.key) {
      case 'Y': return then([&] { SymbolDialog::run(t, this); });
      case vk::F5: return OpenWebmail(), true;
      case 'D': return ToggleDesktop(), true;
      case 'X': return ExploreFolder(FolderOfActiveText(), this), true;
      default: return false;
    }
  }
  if (k.shift == (Ctrl | Shift) && k.key == vk::F9) return ExploreFolder(FolderOfActiveText(), this), true;
  if (k.shift == (Ctrl | Shift) && k.key == vk::F1) return Host::current().runSmallExplorer(FolderOfActiveText()), true;
  if (k.shift == Alt && k.key == 'B') return RunSuiteProgram(G().settings.text(line::BrowserProgram)), true;
  if (k.shift == Shift && k.key == vk::F11) return then([&] { frmShowTimer::showModal(this); });
  return false;
}

void frmStrikethru::done(int r) {
  if (running_) {
    StopRequest = true;
    return;
  }
  QDialog::done(r);
}

}  // namespace vh::scribe
