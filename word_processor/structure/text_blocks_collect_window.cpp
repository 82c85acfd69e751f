#include "word_processor/structure/text_blocks_collect_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/text_blocks_cut.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/structure/list_window_keys.h"

namespace vh::scribe {

namespace {
const QString kBlockSeparator = QStringLiteral("\r\n\u2014 \u2014 \u2014\r\n");
const QString kSavePattern = QStringLiteral("*.rtf;*.doc;*.docx;*.htm;*.html;*.xhtml");
}  // namespace

frmTextSections::frmTextSections(TextControl &document, QWidget *parent) : QDialog(parent), document_(document) {
  setObjectName(QStringLiteral("frmTextSections"));
  setWindowTitle(QStringLiteral("Copy / move text blocks (to mark a block, select text and press Ctrl-Alt+T)"));
  auto *outer = new QVBoxLayout(this);
  auto *bar = objectNamed(new QMenuBar(this), "menu");
  outer->setMenuBar(bar);
  auto item = [this, bar](const char *name, const QString &caption, auto slot) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  mnuRefresh = item("mnuRefresh", QStringLiteral("&Refresh"), [this] { Refresh(); });
  mnuTopOfText = item("mnuTopOfText", QStringLiteral("&Top of text"), [this] { TopOfText(); });
  mnuSave = item("mnuSave", QStringLiteral("&Save"), [this] { SaveCollectedText(); });
  mnuExit = item("mnuExit", QStringLiteral("E&xit"), [this] { reject(); });

  const ScribeSettings &s = G().settings;
  auto *markers = new QGridLayout;
  markers->addWidget(new QLabel(QStringLiteral("Marker of section beginning / end"), this), 0, 0, 1, 4);
  SectionBeginning = objectNamed(new QLineEdit(s.text(textblocksline::Begin), this), "SectionBeginning");
  SectionEnd = objectNamed(new QLineEdit(s.text(textblocksline::End), this), "SectionEnd");
  cmdEndnoteCharLeft = objectNamed(new QPushButton(QStringLiteral("..."), this), "cmdEndnoteCharLeft");
  cmdEndnoteCharRight = objectNamed(new QPushButton(QStringLiteral("..."), this), "cmdEndnoteCharRight");
  for (QPushButton *b : {cmdEndnoteCharLeft, cmdEndnoteCharRight}) {
    b->setToolTip(QStringLiteral("Character table"));
    b->setAutoDefault(false);
  }
  markers->addWidget(SectionBeginning, 1, 0);
  markers->addWidget(cmdEndnoteCharLeft, 1, 1);
  markers->addWidget(SectionEnd, 1, 2);
  markers->addWidget(cmdEndnoteCharRight, 1, 3);
  chkTransferMarkers = objectNamed(new QCheckBox(QStringLiteral("Transfer markers from text ?"), this), "chkTransferMarkers");
  chkWhichOp = objectNamed(new QCheckBox(QStringLiteral("Cut sections out of text ?"), this), "chkWhichOp");
  chkTransferMarkers->setChecked(s.number(textblocksline::TransferMarkers) == 1);
  chkWhichOp->setChecked(s.number(textblocksline::CutOut) == 1);
  markers->addWidget(chkTransferMarkers, 2, 0, 1, 2);
  markers->addWidget(chkWhichOp, 2, 2, 1, 2);
  outer->addLayout(markers);

  auto *panes = new QHBoxLayout;
  txtSections = objectNamed(new TextControl(this), "txtSections");
  List1 = objectNamed(new QListWidget(this), "List1");
  // Wide enough to read a block's number and place.
  List1->setMinimumWidth(twipsToPixels(2400));
  List1->setMaximumWidth(twipsToPixels(3200));
  panes->addWidget(txtSections, 1);
  panes->addWidget(List1);
  outer->addLayout(panes, 1);

  // Every change is kept at once, so what was typed survives whatever
  // ends the window.
  connect(SectionBeginning, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(textblocksline::Begin, t); });
  connect(SectionEnd, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(textblocksline::End, t); });
  connect(chkTransferMarkers, &QCheckBox::clicked, this,
          [](bool on) { G().settings.set(textblocksline::TransferMarkers, on ? 1 : 0); });
  connect(chkWhichOp, &QCheckBox::clicked, this, [](bool on) { G().settings.set(textblocksline::CutOut, on ? 1 : 0); });
  connect(cmdEndnoteCharLeft, &QPushButton::clicked, this, [this] { pickMarkerCharacter(SectionBeginning); });
  connect(cmdEndnoteCharRight, &QPushButton::clicked, this, [this] { pickMarkerCharacter(SectionEnd); });
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) GotoSelectedBlock();
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { GotoSelectedBlock(); });
  List1->installEventFilter(this);
  txtSections->editor()->installEventFilter(this);

  // The collected text's page is the text's own, so a saved file prints
  // as the blocks did.
  txtSections->setPageWidth(document.pageWidth());
  txtSections->setPageHeight(document.pageHeight());
  txtSections->setPageMarginL(document.pageMarginL());
  txtSections->setPageMarginT(document.pageMarginT());
  txtSections->setPageMarginR(document.pageMarginR());
  txtSections->setPageMarginB(document.pageMarginB());

  const TwipsRect saved{int(s.number(textblocksline::Left)), int(s.number(textblocksline::Top)),
                        int(s.number(textblocksline::Width)), int(s.number(textblocksline::Height))};
  if (saved.width < 7170 || saved.height < 3600) {
    resize(twipsToPixels(10800), twipsToPixels(7200));
    CentreFormOnMain(this, 0);
  } else {
    restoreWindowPlacement(this, saved, Host::current().mainWindow());
  }
  setMinimumSize(twipsToPixels(7170), twipsToPixels(3600));
  ApplyWindowStyle(this);
  // The collection made at opening is no change of the collected text,
  // unless it cut the blocks out of the text: they then live here alone,
  // and closing offers to save them.
  if (textBlockMarkersProblem(SectionBeginning->text(), SectionEnd->text()).isEmpty()) Refresh();
  Altered = DialogResult == 1;
}

int frmTextSections::showModal(TextControl &document, QWidget *parent) {
  frmTextSections window(document, parent ? parent : Host::current().mainWindow());
  runModal(window);
  return window.DialogResult;
}

bool frmTextSections::Refresh() {
  const QString begin = SectionBeginning->text(), end = SectionEnd->text();
  if (const QString problem = textBlockMarkersProblem(begin, end); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  const bool cut = chkWhichOp->isChecked();
  List1->blockSignals(true);
  List1->clear();
  txtSections->setText(QString());
  // The search counts string units, the control places (a character beyond
  // the basic plane is two of the one, one of the other): the blocks are
  // found in the text as it stands and taken at their places.
  const QString text = document_.text();
  const StringPositions places(text);
  const QList<TextBlockSpan> spans = findTextBlocks(text, int(places.index(document_.selStart())), begin, end,
                                                    chkTransferMarkers->isChecked(), false);
  // Neither control repaints per block.
  QWidget *shown[] = {txtSections->editor(), document_.editor()};
  for (QWidget *w : shown) w->setUpdatesEnabled(false);
  int count = 0;
  QList<QPair<int, int>> taken;  // each block's start and length in the text as found
  QList<QTextCursor> markers;    // each begin marker's place, which follows the cuts
  for (const TextBlockSpan &found : spans) {
    ++count;
    const int start = places.position(found.start);
    const int length = places.position(found.start + found.length) - start;
    markers << document_.placeAt(places.position(found.marker));
    taken.append({start, length});
    txtSections->setSelStart(txtSections->textLength());
    txtSections->setSelText(QString::number(count) + QStringLiteral(") "));
    if (length > 0) {
      document_.setSelStart(start);
      document_.setSelLength(length);
      txtSections->setSelStart(txtSections->textLength());
      txtSections->setRtfSelText(document_.rtfSelText());
    }
    txtSections->setSelStart(txtSections->textLength());
    txtSections->setSelText(kBlockSeparator);
  }
  // Cut from the last block to the first, so that no cut moves a block
  // still to go, whether a cut takes the text away or, with changes
  // tracked, leaves it in place marked as deleted.  One undo brings every
  // block back.
  if (cut) {
    UndoStepRun undo(document_);
    for (qsizetype k = taken.size() - 1; k >= 0; --k) {
      if (taken[k].second <= 0) continue;
      undo.edit([&] {
        document_.setSelStart(taken[k].first);
        document_.setSelLength(taken[k].second);
        document_.setSelText(QString());
      });
      DialogResult = 1;
    }
  }
  // Each entry names its begin marker's place in the text as it now stands.
  for (qsizetype k = 0; k < markers.size(); ++k)
    List1->addItem(QLatin1Char(' ') + QString::number(k + 1) + QString(8, QLatin1Char(' ')) + QLatin1Char('|') +
                   QString::number(document_.placeOf(markers[k])));
  if (count > 0) Altered = true;
  for (QWidget *w : shown) w->setUpdatesEnabled(true);
  txtSections->setSelStart(0);
  document_.setSelLength(0);
  List1->blockSignals(false);
  if (List1->count() > 0) List1->setCurrentRow(0);
  return true;
}

void frmTextSections::TopOfText() {
  document_.setSelStart(0);
  document_.setSelLength(0);
  document_.editor()->viewport()->update();
}

void frmTextSections::GotoSelectedBlock() {
  const QListWidgetItem *it = List1->currentItem();
  if (!it) return;
  const QString entry = it->text();
  const qsizetype bar = entry.indexOf(QLatin1Char('|'));
  bool ok = false;
  const int at = bar < 0 ? -1 : entry.mid(bar + 1).trimmed().toInt(&ok);
  if (!ok || at < 0) return;
  document_.setSelStart(std::min(at, document_.textLength()));
  document_.setSelLength(std::min(8, document_.textLength() - document_.selStart()));
  ScrollToCharPosition(&document_, document_.selStart(), 0);
}

bool frmTextSections::SaveCollectedText() {
  const QString name = ChooseFileInDialog(0, true, FileName, kSavePattern);
  // No name: nothing is written and the collected text stays unsaved.
  if (name.isEmpty()) return false;
  // The text the blocks came from (or any other open one) stays what it is
  // on the disk.
  if (IsFileAlreadyLoaded(name)) return false;
  setWindowTitle(name);
  txtSections->setLoadSaveAttribute(TextControl::PageWidthAttr, txtSections->pageWidth());
  txtSections->setLoadSaveAttribute(TextControl::PageHeightAttr, txtSections->pageHeight());
  txtSections->setLoadSaveAttribute(TextControl::PageMarginLAttr, txtSections->pageMarginL());
  txtSections->setLoadSaveAttribute(TextControl::PageMarginTAttr, txtSections->pageMarginT());
  txtSections->setLoadSaveAttribute(TextControl::PageMarginRAttr, txtSections->pageMarginR());
  txtSections->setLoadSaveAttribute(TextControl::PageMarginBAttr, txtSections->pageMarginB());
  if (!txtSections->save(name, TextFormatFromExtension(name, 0))) return false;
  FileName = name;
  setWindowTitle(QStringLiteral("Saving this file to disk :  ") + name);
  Altered = false;
  return true;
}

void frmTextSections::pickMarkerCharacter(QLineEdit *box) {
  const QString chosen = frmASCIIBox::ask({}, this);
  if (!chosen.isEmpty()) box->insert(chosen);
}

bool frmTextSections::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (watched == List1) {
      if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        txtSections->setFocus();
        return true;
      }
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Minus) &&
          (mods == Qt::NoModifier || key->key() == Qt::Key_Minus)) {
        GotoSelectedBlock();
        return true;
      }
    } else if (watched == txtSections->editor()) {
      if (PlaceWindowByKey(this, *key)) return true;
      // Typing alters the collected text; a blank, Esc and the copy, redo
      // and save keys do not.
      const QString typed = key->text();
      static const QString unchanged = QStringLiteral(" \x1b\x03\x19\x13");
      if (!typed.isEmpty() && !unchanged.contains(typed.at(0))) Altered = true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTextSections::done(int result) {
  if (Altered) {
    const int answer = msgBox(QStringLiteral("This text was altered. Save it to disk?"), mb::YesNoCancel | mb::Question,
                              QString(), this);
    // A save that does not take place keeps the window and its text.
    if (answer == mb::Cancel || (answer == mb::Yes && !SaveCollectedText())) return;
  }
  keepSettings();
  document_.setSelLength(0);
  QDialog::done(result);
}

void frmTextSections::keepSettings() {
  ScribeSettings &s = G().settings;
  s.set(textblocksline::TransferMarkers, chkTransferMarkers->isChecked() ? 1 : 0);
  s.set(textblocksline::CutOut, chkWhichOp->isChecked() ? 1 : 0);
  s.set(textblocksline::Begin, SectionBeginning->text());
  s.set(textblocksline::End, SectionEnd->text());
  KeepWindowPlace(*this, textblocksline::Top, textblocksline::Left, textblocksline::Width, textblocksline::Height);
}

}  // namespace vh::scribe
