#include "common/text_windows/paragraph_sort_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QHash>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/paragraph_sort.h"
#include "common/text_windows/sorted_list_window.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

namespace {

enum Column { TextColumn = 0, StartColumn = 1, EndColumn = 2 };
constexpr int kKeyRole = Qt::UserRole + 1;

}  // namespace

QList<SortParagraph> paragraphsOf(const QTextDocument &document, int from, int to) {
  QList<SortParagraph> out;
  for (QTextBlock b = document.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    const int start = std::max(from, b.position());
    const int end = std::min(to, b.position() + b.length() - 1);
    if (end <= start) continue;
    const QString text = b.text().mid(start - b.position(), end - start);
    if (onlyBlanks(text)) continue;
    out.append({text.size() > 80 ? text.left(80) + QStringLiteral("...") : text, start, end});
  }
  return out;
}

frmSortParagraph::frmSortParagraph(TextControl &document, ParagraphSortForm form, QWidget *parent)
    : QDialog(parent), doc_(document), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmSortParagraph"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto *top = new QHBoxLayout;
  auto button = [this, top](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    top->addWidget(b);
    return b;
  };
  cmdCancel = button("cmdCancel", QStringLiteral("E&xit"));
  cmdTextOrGrid = button("cmdTextOrGrid", QStringLiteral("&Text or grid"));
  cmdDelete = button("cmdDelete", QStringLiteral("&Delete entries"));
  cmdCopyToClip = button("cmdCopyToClip", QStringLiteral("C&lip and exit"));
  cmdCopyClipExit = button("cmdCopyClipExit", QStringLiteral("Clip, exit and c&opy"));
  chkAddNumberingToParagraphs = new QCheckBox(QStringLiteral("Add numbering to paragraphs"), this);
  chkAddNumberingToParagraphs->setObjectName(QStringLiteral("chkAddNumberingToParagraphs"));
  top->addWidget(chkAddNumberingToParagraphs);
  top->addStretch(1);
  layout->addLayout(top);
  // The menu item and its button show the same Alt letter; only the menu
  // item owns the key, for a letter that two controls share only moves the
  // focus between them.
  auto item = [bar](const QString &caption, QPushButton *b) {
    QAction *a = bar->addAction(caption);
    connect(a, &QAction::triggered, b, &QPushButton::click);
    b->setShortcut(QKeySequence());
  };
  item(QStringLiteral("E&xit"), cmdCancel);
  item(QStringLiteral("&Text or grid"), cmdTextOrGrid);
  item(QStringLiteral("&Delete entries"), cmdDelete);
  item(QStringLiteral("C&lip and exit"), cmdCopyToClip);
  item(QStringLiteral("Clip, exit and c&opy"), cmdCopyClipExit);

  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->installEventFilter(this);
  ListView1->header()->setSectionsClickable(true);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this] { ListView1_ColumnClick(); });
  layout->addWidget(ListView1, 1);
  TXButtonBar1 = new TextButtonBar(this);
  TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
  TXRuler1 = new TextRuler(this);
  TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->editor()->installEventFilter(this);
  TXStatusBar1 = new TextStatusBar(this);
  TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
  TXStatusBar1->setSizeGripEnabled(false);
  TXButtonBar1->setTextControl(TXTextControl1);
  TXRuler1->setTextControl(TXTextControl1);
  TXStatusBar1->setTextControl(TXTextControl1);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  layout->addWidget(TXTextControl1, 1);
  layout->addWidget(TXStatusBar1);

  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdTextOrGrid, &QPushButton::clicked, this, [this] { cmdTextOrGrid_Click(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { MarkEntriesDeleted(); });
  connect(cmdCopyToClip, &QPushButton::clicked, this, [this] { cmdCopyToClip_Click(); });
  connect(cmdCopyClipExit, &QPushButton::clicked, this, [this] { cmdCopyClipExit_Click(); });

  ApplyUserFontToControls(this, 0);
  if (form_.styleMenu) form_.styleMenu(bar);
  chkAddNumberingToParagraphs->setChecked(numbering());
  connect(chkAddNumberingToParagraphs, &QCheckBox::toggled, this, [this](bool on) {
    if (form_.keepNumbering) form_.keepNumbering(on);
    viewSwitch_ = 0;
    BuildSortedText();
  });
  setMinimumSize(twipsToPixels(6400), twipsToPixels(5600));
  resize(std::max(minimumWidth(), 720), std::max(minimumHeight(), 520));
  TXTextControl1->hide();
  for (QWidget *bar : {static_cast<QWidget *>(TXButtonBar1), static_cast<QWidget *>(TXRuler1),
                       static_cast<QWidget *>(TXStatusBar1)})
    bar->hide();
  FillParagraphList();
  if (form_.place) form_.place(this);
  viewSwitch_ = 0;
  ApplyWindowStyle(this);
}

bool frmSortParagraph::textShown() const { return !TXTextControl1->isHidden(); }

void frmSortParagraph::FillParagraphList() {
  ListView1->clear();
  ListView1->setHeaderLabels({QStringLiteral("Text stretch"), QStringLiteral("Start"), QStringLiteral("End")});
  descending_ = form_.descending && form_.descending();
  QTextCursor sel = doc_.editor()->textCursor();
  const int selectionStart = sel.selectionStart();
  const ParagraphRange range =
      paragraphSortRange(*doc_.document(), sel.selectionStart(), sel.selectionEnd(), form_.wholeLastParagraph);
  collected_[0] = range.from;
  collected_[1] = range.to;
  const QList<SortParagraph> paras = paragraphsOf(*doc_.document(), range.from, range.to);
  int number = 0;
  for (const SortParagraph &p : paras) {
    auto *item = new QTreeWidgetItem(ListView1, {p.text, QString::number(p.start), QString::number(p.end)});
    item->setData(TextColumn, kKeyRole, QString(QStringLiteral("K_") + QString::number(++number)));
  }
  sortTreeRowsNoCase(*ListView1, TextColumn, descending_);
  // The caret goes back to the start, with nothing selected.
  QTextCursor caret(doc_.document());
  caret.setPosition(selectionStart);
  doc_.editor()->setTextCursor(caret);
  FitColumns();
  setWindowTitle((form_.captionCountWithBlank ? QStringLiteral(" ") : QString()) +
                 QString::number(ListView1->topLevelItemCount()) + QStringLiteral(" paragraphs"));
  cmdTextOrGrid_Click();
}

void frmSortParagraph::BuildSortedText() {
  if (viewSwitch_ == 1) {
    const bool wasText = textShown();
    TXTextControl1->setVisible(!wasText);
    ListView1->setVisible(wasText);
  }
  for (QWidget *bar : {static_cast<QWidget *>(TXButtonBar1), static_cast<QWidget *>(TXRuler1),
                       static_cast<QWidget *>(TXStatusBar1)})
    bar->setVisible(textShown());
  if (form_.deleteOnlyInGrid) cmdDelete->setEnabled(!textShown());
  QTextDocument *pane = TXTextControl1->document();
  pane->clear();
  // The built text is no step the user can undo in the pane, and is written
  // in one edit.
  const bool undo = pane->isUndoRedoEnabled();
  pane->setUndoRedoEnabled(false);
  QTextCursor out(pane);
  out.beginEditBlock();
  const QTextDocument &source = *doc_.document();
  // Tables and frames are frames of the root frame: without any, a
  // paragraph outside a list is copied as its runs of formats, which is much
  // quicker than a fragment of its own.
  const bool framesInside = !source.rootFrame()->childFrames().isEmpty();
  QHash<QTextList *, QTextList *> lists;
  const bool numbered = numbering();
  int number = 0;
  bool first = true;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    ++number;
    if (item->text(TextColumn) == kDeletedParagraph) {
      if (!form_.numberByGridRow) --number;
      continue;
    }
    QTextCursor range(doc_.document());
    const int last = doc_.document()->characterCount() - 1;
    range.setPosition(std::clamp(item->text(StartColumn).toInt(), 0, last));
    range.setPosition(std::clamp(item->text(EndColumn).toInt(), 0, last), QTextCursor::KeepAnchor);
    const int from = range.selectionStart(), to = range.selectionEnd();
    const QTextBlock block = source.findBlock(from);
    CarryPictures(source, from, to, *pane);
    // A list of the text is a list of the pane's, which its items join.
    QTextBlockFormat format = range.blockFormat();
    format.clearProperty(QTextFormat::ObjectIndex);
    if (!first) out.insertBlock(format, range.charFormat());
    else out.setBlockFormat(format);
    first = false;
    if (QTextList *list = block.textList()) {
      const auto known = lists.find(list);
      if (known == lists.end()) lists.insert(list, out.createList(list->format()));
      else known.value()->add(out.block());
    }
    if (numbered) out.insertText(QString::number(number) + QStringLiteral(")\t"));
    if (!framesInside && to <= block.position() + block.length() - 1) {
      for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int s0 = std::max(from, f.position()), e0 = std::min(to, f.position() + f.length());
        if (e0 > s0) out.insertText(f.text().mid(s0 - f.position(), e0 - s0), f.charFormat());
      }
    } else {
      out.insertFragment(range.selection());
    }
  }
  out.endEditBlock();
  pane->setUndoRedoEnabled(undo);
  if (numbered) {
    const qint64 width = form_.tabWidthTwips ? form_.tabWidthTwips() : 0;
    const int step = width > 0 ? int(width) : 567;
    QList<int> tabs;
    for (int i = 1; i <= 14; ++i) tabs << i * step;
    TXTextControl1->setSelStart(0);
    TXTextControl1->setSelLength(TXTextControl1->textLength());
    TXTextControl1->setTabPos(tabs);
    TXTextControl1->setSelLength(0);
  }
  TXTextControl1->document()->setModified(false);
}

void frmSortParagraph::cmdTextOrGrid_Click() {
  viewSwitch_ = 1;
  BuildSortedText();
  (textShown() ? static_cast<QWidget *>(TXTextControl1) : ListView1)->setFocus();
}

void frmSortParagraph::MarkEntriesDeleted() {
  if (textShown()) {
    msgBox(QStringLiteral("Delete only available in list view mode"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QList<QTreeWidgetItem *> chosen = ListView1->selectedItems();
  if (chosen.isEmpty()) {
    msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(chosen.size()) + QStringLiteral(" items?") +
                 (form_.deleteQuestionWithTab ? QStringLiteral("\t") : QString()),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  for (QTreeWidgetItem *item : chosen) {
    item->setText(TextColumn, kDeletedParagraph);
    item->setText(StartColumn, QString());
    item->setText(EndColumn, QString());
  }
}

void frmSortParagraph::SelectAllEntries() { ListView1->selectAll(); }

void frmSortParagraph::copyPaneToClipboard() {
  auto *data = new QMimeData;
  const QTextDocumentFragment whole(TXTextControl1->document());
  data->setHtml(whole.toHtml());
  data->setText(whole.toPlainText());
  QApplication::clipboard()->setMimeData(data);
}

void frmSortParagraph::cmdCopyToClip_Click() {
  if (textShown()) {
    if (TXTextControl1->document()->isEmpty()) {
      msgBox(QStringLiteral("Text box empty."), mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    copyPaneToClipboard();
    // The pane is on the clipboard already; a form that asks on closing asks
    // here too (Cancel keeps the window).
    closing_ = !form_.askAfterClipAndExit;
    accept();
    closing_ = false;
    return;
  }
  QString text;
  if (form_.listSelectedRowsWithStart) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
      const QTreeWidgetItem *item = ListView1->topLevelItem(i);
      if (item->isSelected()) text += item->text(TextColumn) + item->text(StartColumn) + QStringLiteral("\r\n");
    }
    QApplication::clipboard()->setText(text);
    QApplication::restoreOverrideCursor();
    if (form_.pasteHint) form_.pasteHint();
    return;
  }
  // The chosen rows that are still there, each with where it starts.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (item->isSelected() && item->text(TextColumn) != kDeletedParagraph)
      text += item->text(TextColumn) + item->text(StartColumn) + QStringLiteral("\r\n");
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  QApplication::restoreOverrideCursor();
  if (form_.pasteHint) form_.pasteHint();
}

void frmSortParagraph::cmdCopyClipExit_Click() {
  if (!textShown()) {
    if (form_.gridCopyClipExitCopiesList) return cmdCopyToClip_Click();
    msgBox(QStringLiteral("Option only available with text view."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  // Every row deleted: an empty text would go over the whole range the
  // paragraphs came from.  Clip says so and nothing is handed over.
  if (TXTextControl1->document()->isEmpty()) {
    msgBox(QStringLiteral("Text box empty."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  ParagraphSortResult = 99;
  accept();
}

void frmSortParagraph::cmdCancel_Click() {
  ParagraphSortResult = 0;
  reject();
}

void frmSortParagraph::ListView1_ColumnClick() {
  if (ListView1->topLevelItemCount() < 2) return;
  descending_ = !descending_;
  if (form_.keepDescending) form_.keepDescending(descending_);
  sortTreeRowsNoCase(*ListView1, TextColumn, descending_);
}

void frmSortParagraph::FitColumns() {
  const int w = ListView1->width();
  ListView1->setColumnWidth(TextColumn, w / 12 * 9);
  ListView1->setColumnWidth(StartColumn, w / 14);
  ListView1->setColumnWidth(EndColumn, w / 14);
}

void frmSortParagraph::ToggleBold() { TXTextControl1->setFontBold(TXTextControl1->fontBold() == 1 ? 0 : 1); }
void frmSortParagraph::ToggleItalic() { TXTextControl1->setFontItalic(TXTextControl1->fontItalic() == 1 ? 0 : 1); }
void frmSortParagraph::ToggleUnderline() {
  TXTextControl1->setFontUnderline(TXTextControl1->fontUnderline() == 1 ? 0 : 1);
}
void frmSortParagraph::ToggleStrikethrough() {
  TXTextControl1->setFontStrikethru(TXTextControl1->fontStrikethru() == 1 ? 0 : 1);
}

bool frmSortParagraph::eventFilter(QObject *watched, QEvent *event) {
  // The grid gets its width only once it is shown: the columns follow it.
  if (watched == ListView1 && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) FitColumns();
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (watched == ListView1) {
    if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
      MarkEntriesDeleted();
      return true;
    }
    if (key->key() == Qt::Key_A && mods == Qt::ControlModifier) {
      SelectAllEntries();
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if (watched == TXTextControl1->editor()) {
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
      switch (key->key()) {
        case Qt::Key_B: ToggleBold(); return true;
        case Qt::Key_I: ToggleItalic(); return true;
        case Qt::Key_U: ToggleUnderline(); return true;
        case Qt::Key_X: ToggleStrikethrough(); return true;
        default: break;
      }
    }
    if (mods == Qt::AltModifier) {
      switch (key->key()) {
        case Qt::Key_B: ToggleBold(); return true;
        case Qt::Key_I: ToggleItalic(); return true;
        case Qt::Key_U: ToggleUnderline(); return true;
        case Qt::Key_X: ToggleStrikethrough(); return true;
        default: break;
      }
    }
    QWidget *main = Host::current().mainWindow();
    const bool ctrlAlt = mods == (Qt::ControlModifier | Qt::AltModifier), ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (main && key->key() == Qt::Key_L && (mods == Qt::ControlModifier || ctrlAlt || ctrlShift)) {
      DockFormLeftOfMain(main, this, ctrlShift ? 0 : 1);
      return true;
    }
    if (main && key->key() == Qt::Key_R && (ctrlAlt || ctrlShift)) {
      DockFormRightOfMain(main, this, ctrlShift ? 0 : 1);
      return true;
    }
    if (mods == Qt::ControlModifier) {
      switch (key->key()) {
        case Qt::Key_A: TXTextControl1->selectAll(); return true;
        case Qt::Key_1: FontDialog::run(*TXTextControl1, this); return true;
        case Qt::Key_4: ParagraphDialog::run(*TXTextControl1, this); return true;
        case Qt::Key_F3: TXTextControl1->setControlChars(!TXTextControl1->controlChars()); return true;
        default: break;
      }
    }
    if (key->key() == Qt::Key_Tab && mods == Qt::NoModifier && TXTextControl1->selLength() == 0) {
      TXTextControl1->setSelText(QStringLiteral("\t"));
      return true;
    }
    if (key->key() == Qt::Key_F && mods == Qt::ControlModifier) {
      FindReplaceDialog::runFind(*TXTextControl1, this);
      return true;
    }
    if (key->key() == Qt::Key_R && mods == Qt::ControlModifier) {
      FindReplaceDialog::run(*TXTextControl1, this);
      return true;
    }
    if (key->key() == Qt::Key_F3 && mods == Qt::AltModifier) {
      const bool toPage = TXTextControl1->viewMode() != 2;
      TXTextControl1->setViewMode(toPage ? 2 : 0);
      if (toPage && form_.darkPageView) TXTextControl1->setDarkPageBackground(form_.darkPageView());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmSortParagraph::closeEvent(QCloseEvent *event) {
  event->ignore();
  reject();
}

void frmSortParagraph::done(int code) {
  if (ParagraphSortResult == 99) {
    // Handed over directly: the clipboard keeps what the user put there.
    result = QTextDocumentFragment(TXTextControl1->document());
  } else if (!closing_) {
    const int answer = msgBox(QStringLiteral("Store text in Windows clipboard before exiting?"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) copyPaneToClipboard();
  }
  if (form_.keepPlace) form_.keepPlace(this);
  QDialog::done(code);
}

void frmSortParagraph::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  FitColumns();
}

bool frmSortParagraph::numbering() const { return form_.numbering && form_.numbering(); }

}  // namespace vh
