#include "word_processor/editing_aids/coloured_text_finder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/window_keys.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/sorted_list_window.h"
#include "common/text_windows/colour_chooser.h"
#include "common/text_windows/text_colours_dialog.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {

ScribeSettings &finderSettings() { return G().settings; }

CharColours coloursOf(const QTextCharFormat &f) {
  CharColours c;
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    c.fore = colourValue(f.foreground().color());
  if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
    c.back = colourValue(f.background().color());
  return c;
}

bool matches(CharColours c, CharColours wanted, int mode) {
  if (mode == 1) return c.back == wanted.back;
  if (mode == 2) return c.fore == wanted.fore;
  return c.fore == wanted.fore && c.back == wanted.back;
}

QColor screen(long bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// A sample label shows a pair: its text in the text colour on the
// background (white for none).
void showPair(QLabel *label, long fore, long back) {
  label->setProperty("fore", qlonglong(fore));
  label->setProperty("back", qlonglong(back));
  label->setAutoFillBackground(true);
  label->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                           .arg(screen(fore).name(), screen(back < 0 ? 0xFFFFFF : back).name()));
}
long foreOf(const QLabel *l) { return long(l->property("fore").toLongLong()); }
long backOf(const QLabel *l) { return long(l->property("back").toLongLong()); }

const QString kListPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
const QString kTextPattern = QStringLiteral("*.rtf;*.doc;*.docx");
constexpr int kPositionRole = Qt::UserRole + 1;
// Where the entry's stretch stands in the copy searched, [start, end) in
// the copy's own positions: the entry's text is trimmed, cleaned of
// brackets or edited, and no longer tells how long the stretch is.
constexpr int kStretchStartRole = Qt::UserRole + 2, kStretchEndRole = Qt::UserRole + 3;

int formatOfEnding(const QString &path) {
  const QString end = QFileInfo(path).suffix().toUpper();
  if (end == QLatin1String("DOCX")) return 13;
  if (end == QLatin1String("DOC")) return 9;
  if (end == QLatin1String("RTF")) return 5;
  return 1;
}

}  // namespace

QList<ColouredStretch> colouredStretches(const QTextDocument &document, int from, int to, CharColours wanted, int mode) {
  QList<ColouredStretch> out;
  int runStart = -1;
  auto close = [&](int at) {
    if (runStart >= 0 && at > runStart) out.append({runStart, at});
    runStart = -1;
  };
  for (QTextBlock b = document.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int a = std::max(from, f.position()), e = std::min(to, f.position() + f.length());
      if (e <= a) continue;
      if (matches(coloursOf(f.charFormat()), wanted, mode)) {
        if (runStart < 0) runStart = a;
      } else {
        close(a);
      }
    }
    close(std::min(to, b.position() + b.length() - 1));
  }
  close(to);
  return out;
}

QString CleanOfBrackets(const QString &text) {
  if (!text.contains(u'(') && !text.contains(u')')) return text;
  QString out = text;
  out.remove(u'(').remove(u')');
  return out;
}

frmFindColouredText::frmFindColouredText(TextControl &document, QWidget *parent) : QDialog(parent), doc_(document) {
  setObjectName(QStringLiteral("frmFindColouredText"));
  setWindowTitle(QStringLiteral("Find coloured text"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);

  auto *options = new QGridLayout;
  optBack = new QRadioButton(QStringLiteral("Bac&k colour"), this);
  optFore = new QRadioButton(QStringLiteral("Fo&re colour"), this);
  optBoth = new QRadioButton(QStringLiteral("&Both"), this);
  optBack->setObjectName(QStringLiteral("optBack"));
  optFore->setObjectName(QStringLiteral("optFore"));
  optBoth->setObjectName(QStringLiteral("optBoth"));
  chkUnique = new QCheckBox(QStringLiteral("Only register same higlighted text once"), this);
  chkUnique->setObjectName(QStringLiteral("chkUnique"));
  chkCopyTargetToText = new QCheckBox(QStringLiteral("Copy finds to text window (otherwise to list)"), this);
  chkCopyTargetToText->setObjectName(QStringLiteral("chkCopyTargetToText"));
  chkDeleteAfterCopy = new QCheckBox(QStringLiteral("Delete coloured in text after copying"), this);
  chkDeleteAfterCopy->setObjectName(QStringLiteral("chkDeleteAfterCopy"));
  lblColour = new QLabel(QStringLiteral("  Colour searched for  "), this);
  lblColour->setObjectName(QStringLiteral("lblColour"));
  options->addWidget(optBack, 0, 0);
  options->addWidget(optFore, 0, 1);
  options->addWidget(optBoth, 0, 2);
  options->addWidget(lblColour, 0, 3);
  options->addWidget(chkUnique, 1, 0, 1, 2);
  options->addWidget(chkCopyTargetToText, 1, 2, 1, 2);
  options->addWidget(chkDeleteAfterCopy, 2, 2, 1, 2);
  layout->addLayout(options);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *f1 = new QGridLayout(Frame1);
  lblForeColour = new QLabel(QStringLiteral("  Text colour  "), Frame1);
  lblBackColour = new QLabel(QStringLiteral("  Background  "), Frame1);
  txtColourFore = new QLineEdit(Frame1);
  txtColourBack = new QLineEdit(Frame1);
  txtColourFore->setObjectName(QStringLiteral("txtColourFore"));
  txtColourBack->setObjectName(QStringLiteral("txtColourBack"));
  auto frameButton = [this](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, Frame1);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdColourFore = frameButton("cmdColourFore", QStringLiteral("Colours..."));
  cmdColourBack = frameButton("cmdColourBack", QStringLiteral("Colours..."));
  btnColourFore = frameButton("btnColourFore", QString());
  btnColourBack = frameButton("btnColourBack", QString());
  btnColourFore->setIcon(eightColourIcon());
  btnColourBack->setIcon(eightColourIcon());
  cmdYes = frameButton("cmdYes", QStringLiteral("&Yes"));
  cmdNo = frameButton("cmdNo", QStringLiteral("&No"));
  f1->addWidget(lblForeColour, 0, 0);
  f1->addWidget(txtColourFore, 0, 1);
  f1->addWidget(cmdColourFore, 0, 2);
  f1->addWidget(btnColourFore, 0, 3);
  f1->addWidget(lblBackColour, 1, 0);
  f1->addWidget(txtColourBack, 1, 1);
  f1->addWidget(cmdColourBack, 1, 2);
  f1->addWidget(btnColourBack, 1, 3);
  f1->addWidget(cmdYes, 2, 1);
  f1->addWidget(cmdNo, 2, 2);
  layout->addWidget(Frame1);

  Frame2 = new QGroupBox(this);
  auto *f2 = new QHBoxLayout(Frame2);
  f2->addWidget(new QLabel(QStringLiteral("Items"), Frame2));
  lblCount = new QLabel(QStringLiteral("0"), Frame2);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  f2->addWidget(lblCount);
  cmdStop = new QPushButton(QStringLiteral("&Stop"), Frame2);
  cmdStop->setObjectName(QStringLiteral("cmdStop"));
  cmdStop->setEnabled(false);
  cmdStop->installEventFilter(this);
  f2->addWidget(cmdStop);
  f2->addStretch(1);
  layout->addWidget(Frame2);

  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("Text"), QStringLiteral("Position")});
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->header()->setStretchLastSection(false);
  ListView1->installEventFilter(this);
  layout->addWidget(ListView1, 1);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  layout->addWidget(TXTextControl1, 1);
  tmpTextControl = new TextControl(this);
  tmpTextControl->setObjectName(QStringLiteral("tmpTextControl"));
  tmpTextControl->hide();
  TXTextControl1->editor()->installEventFilter(this);
  tmpTextControl->editor()->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);

  auto *buttons = new QGridLayout;
  auto button = [this](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdGetText = button("cmdGetText", QStringLiteral("&Get coloured items in text"));
  cmdColours = button("cmdColours", QStringLiteral("&Determine colours"));
  cmdInfo = button("cmdInfo", QStringLiteral("&Info"));
  cmdSort = button("cmdSort", QStringLiteral("S&ort list"));
  cmdEdit = button("cmdEdit", QStringLiteral("&Edit item"));
  cmdSelectAll = button("cmdSelectAll", QStringLiteral("Select &all"));
  cmdDeselectAll = button("cmdDeselectAll", QStringLiteral("&Deselect all"));
  cmdClipList = button("cmdClipList", QStringLiteral("C&lip selected items"));
  cmdSaveList = button("cmdSaveList", QStringLiteral("&Save list"));
  cmdGoTo = button("cmdGoTo", QStringLiteral("Goto item in &list"));
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"));
  cmdExit = button("cmdExit", QStringLiteral("E&xit"));
  const QList<QPushButton *> all = {cmdGetText, cmdColours, cmdInfo, cmdSort, cmdEdit, cmdSelectAll,
                                    cmdDeselectAll, cmdClipList, cmdSaveList, cmdGoTo, cmdHelp, cmdExit};
  for (int i = 0; i < all.size(); ++i) buttons->addWidget(all[i], i / 6, i % 6);
  layout->addLayout(buttons);

  // A button's Alt letter is also a key of the whole program (Alt+A, Alt+L
  // in the text), where Qt would find both and run neither.
  keepButtonLettersFirst(this, /*soleOnly=*/true);

  // The menus; the buttons run the same commands.
  auto item = [this](QMenu *menu, const QString &caption, const QKeySequence &key, auto run) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&Save list"), QKeySequence(QStringLiteral("Ctrl+S")), [this] { mnuSaveList_Click(); });
  item(file, QStringLiteral("Save &text"), QKeySequence(QStringLiteral("Ctrl+T")), [this] { mnuSaveText_Click(); });
  item(file, QStringLiteral("&Info"), QKeySequence(QStringLiteral("Ctrl+I")), [this] { mnuInfo_Click(); });
  item(file, QStringLiteral("&Help"), QKeySequence(Qt::Key_F1), [this] { ShowFindReplaceHelp(this); });
  item(file, QStringLiteral("E&xit"), QKeySequence(), [this] { close(); });
  // The titles' letters are none of the buttons' ("Goto item in &list",
  // "Select &all"): a letter two controls share only moves the focus.
  QMenu *list = bar->addMenu(QStringLiteral("Lis&t"));
  item(list, QStringLiteral("&Edit item"), QKeySequence(QStringLiteral("Ctrl+E")), [this] { mnuEdit_Click(); });
  item(list, QStringLiteral("S&ort list"), QKeySequence(Qt::Key_F5), [this] { mnuSort_Click(); });
  item(list, QStringLiteral("Select &all"), QKeySequence(), [this] { mnuSelectAll_Click(); });
  item(list, QStringLiteral("&Deselect all"), QKeySequence(), [this] { mnuDeselectAll_Click(); });
  QMenu *action = bar->addMenu(QStringLiteral("A&ction"));
  item(action, QStringLiteral("&Get coloured items in text"), QKeySequence(Qt::Key_F12), [this] { mnuGetText_Click(); });
  item(action, QStringLiteral("&Determine colours"), QKeySequence(Qt::Key_F9), [this] { ToggleColourFrame(); });
  item(action, QStringLiteral("C&lip selected items"), QKeySequence(QStringLiteral("Ctrl+L")), [this] { mnuClipList_Click(); });
  item(action, QStringLiteral("Goto item in &list"), QKeySequence(QStringLiteral("Ctrl+G")), [this] { mnuGoto_Click(); });

  connect(cmdGetText, &QPushButton::clicked, this, [this] { mnuGetText_Click(); });
  connect(cmdColours, &QPushButton::clicked, this, [this] { ToggleColourFrame(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { mnuInfo_Click(); });
  connect(cmdSort, &QPushButton::clicked, this, [this] { mnuSort_Click(); });
  connect(cmdEdit, &QPushButton::clicked, this, [this] { mnuEdit_Click(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { mnuSelectAll_Click(); });
  connect(cmdDeselectAll, &QPushButton::clicked, this, [this] { mnuDeselectAll_Click(); });
  connect(cmdClipList, &QPushButton::clicked, this, [this] { mnuClipList_Click(); });
  connect(cmdSaveList, &QPushButton::clicked, this, [this] { mnuSaveList_Click(); });
  connect(cmdGoTo, &QPushButton::clicked, this, [this] { mnuGoto_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowFindReplaceHelp(this); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
  connect(cmdNo, &QPushButton::clicked, Frame1, &QWidget::hide);
  connect(cmdStop, &QPushButton::clicked, this, [this] {
    stopRequested = true;
    QApplication::processEvents();
  });
  connect(cmdColourFore, &QPushButton::clicked, this, [this] { chooseColour(true, false); });
  connect(cmdColourBack, &QPushButton::clicked, this, [this] { chooseColour(false, false); });
  connect(btnColourFore, &QPushButton::clicked, this, [this] { chooseColour(true, true); });
  connect(btnColourBack, &QPushButton::clicked, this, [this] { chooseColour(false, true); });
  connect(txtColourFore, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (const auto c = typedColourNumber(t)) showPair(lblForeColour, foreOf(lblForeColour), *c);
  });
  connect(txtColourBack, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (const auto c = typedColourNumber(t)) showPair(lblBackColour, foreOf(lblBackColour), *c);
  });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { mnuGoto_Click(); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column != 0) return;
    const Qt::SortOrder order = ListView1->header()->sortIndicatorOrder() == Qt::AscendingOrder &&
                                        ListView1->header()->isSortIndicatorShown()
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    sortTreeRowsNoCase(*ListView1, 0, order == Qt::DescendingOrder);
    ListView1->header()->setSortIndicatorShown(true);
    ListView1->header()->setSortIndicator(0, order);
  });

  // Options and colours from the settings.
  const qint64 mode = finderSettings().number(colourline::MatchMode);
  (mode == 1 ? optBack : mode == 2 ? optFore : optBoth)->setChecked(true);
  chkUnique->setChecked(finderSettings().number(colourline::Unique) == 1);
  chkCopyTargetToText->setChecked(finderSettings().number(colourline::CopyToText) == 1);
  chkDeleteAfterCopy->setChecked(finderSettings().number(colourline::DeleteAfterCopy) == 1);
  showPair(lblColour, long(finderSettings().number(colourline::SearchFore)), long(finderSettings().number(colourline::SearchBack)));
  connect(chkCopyTargetToText, &QCheckBox::toggled, this, [this](bool on) {
    finderSettings().set(colourline::CopyToText, on ? 1 : 0);
    if (!on && tmpTextControl->document()->isEmpty()) copySelectionToTemp();
    ListView1->setVisible(!on);
    TXTextControl1->setVisible(on);
  });
  connect(chkDeleteAfterCopy, &QCheckBox::toggled, this,
          [](bool on) { finderSettings().set(colourline::DeleteAfterCopy, on ? 1 : 0); });
  ListView1->setVisible(!textMode());
  TXTextControl1->setVisible(textMode());

  ApplyUserFontToControls(this, 0);
  setMinimumWidth(twipsToPixels(8040));
  resize(760, 560);
  const TwipsRect place{int(finderSettings().number(colourline::Left)), int(finderSettings().number(colourline::Top)),
                        int(finderSettings().number(colourline::Width)), int(finderSettings().number(colourline::Height))};
  if (place.width > 0 && place.height > 0) applyPlacement(this, place);
  if (QWidget *main = G().frame ? G().frame->frameWidget() : nullptr) FitFormIntoWorkArea(main, this);

  // As the window first shows: with nothing selected, the samples take the
  // colours at the caret and the whole text is the range searched.
  ToggleColourFrame();
  if (!doc_.editor()->textCursor().hasSelection()) {
    const QTextCharFormat at = doc_.editor()->textCursor().charFormat();
    const CharColours here = coloursOf(at);
    showPair(lblForeColour, here.fore, here.back < 0 ? 0xFFFFFF : here.back);
    showPair(lblBackColour, here.fore, here.back);
    txtColourFore->setText(QString::number(here.fore));
    txtColourBack->setText(QString::number(here.back));
    QTextCursor all(doc_.document());
    all.select(QTextCursor::Document);
    doc_.editor()->setTextCursor(all);
  }
  if (!textMode()) copySelectionToTemp();
  ApplyWindowStyle(this);
  cmdYes->setFocus();
}

bool frmFindColouredText::showModal(TextControl &document, QWidget *parent) {
  // The stretch a question asks about or Goto went to is selected in the
  // text, which has given the focus to this window: it must be seen all
  // the same (a hidden selection would also paint it in the text colour).
  const bool selectionWasShown = document.selectionShownWhileInactive();
  document.setSelectionShownWhileInactive(true);
  frmFindColouredText w(document, parent);
  runModal(w);
  document.setSelectionShownWhileInactive(selectionWasShown);
  return w.textChanged;
}

bool frmFindColouredText::textMode() const { return chkCopyTargetToText->isChecked(); }

int frmFindColouredText::matchMode() const { return optBack->isChecked() ? 1 : optFore->isChecked() ? 2 : 3; }

void frmFindColouredText::copySelectionToTemp() {
  // The selection, or the whole text when nothing is selected (as a run of
  // the text mode leaves it).
  QTextCursor sel = doc_.editor()->textCursor();
  if (!sel.hasSelection()) sel.select(QTextCursor::Document);
  tempOffset_ = sel.selectionStart();
  tempRevision_ = doc_.document()->revision();
  tmpTextControl->document()->clear();
  QTextCursor(tmpTextControl->document()).insertFragment(sel.selection());
}

bool frmFindColouredText::inListMode(bool sayWhenNot) {
  if (!textMode()) return true;
  if (sayWhenNot) msgBox(QStringLiteral("Option not available in TEXT mode."), mb::OkOnly | mb::Exclamation, QString(), this);
  return false;
}

void frmFindColouredText::ToggleColourFrame() {
  if (Frame1->isVisible() && !Frame1->isHidden()) {
    Frame1->hide();
    return;
  }
  const long fore = foreOf(lblColour), back = backOf(lblColour);
  showPair(lblForeColour, fore, back < 0 ? 0xFFFFFF : back);
  showPair(lblBackColour, fore, back);
  txtColourFore->setText(QString::number(fore));
  txtColourBack->setText(QString::number(back));
  Frame1->show();
}

void frmFindColouredText::chooseColour(bool fore, bool named) {
  QLabel *sample = fore ? lblForeColour : lblBackColour;
  QLineEdit *box = fore ? txtColourFore : txtColourBack;
  long chosen = -1;
  if (named) {
    const std::optional<long> c = chooseEightColour(this);
    if (!c) return;
    chosen = *c;
  } else {
    Host &host = Host::current();
    // The colour window answers in the program-wide dialog result.
    host.DialogResult = -1;
    frmSetForegroundColour::showModal(this);
    if (host.DialogResult < 0) return;
    chosen = long(host.value(fore ? QStringLiteral("TextForeColour") : QStringLiteral("TextBackColour"), 0).toLongLong());
  }
  showPair(sample, fore ? chosen : foreOf(sample), fore ? backOf(sample) : chosen);
  box->setText(QString::number(chosen));
}

void frmFindColouredText::cmdYes_Click() {
  // The text colour from the first sample, the background from the second.
  const long fore = typedColourNumber(txtColourFore->text()).value_or(foreOf(lblForeColour));
  const QString backText = txtColourBack->text().trimmed();
  const long back = backText == QLatin1String("-1") ? -1 : typedColourNumber(backText).value_or(backOf(lblBackColour));
  showPair(lblColour, fore, back);
  finderSettings().set(colourline::SearchFore, qint64(fore));
  finderSettings().set(colourline::SearchBack, qint64(back));
  Frame1->hide();
}

QTreeWidgetItem *frmFindColouredText::AddColourFind(const QString &raw, int position) {
  const QString text = raw.trimmed();
  if (text.isEmpty()) return nullptr;
  bool isNew = true;
  for (int i = 0; i < ListView1->topLevelItemCount() && isNew; ++i) isNew = ListView1->topLevelItem(i)->text(0) != text;
  if (!isNew && chkUnique->isChecked()) return nullptr;
  auto *item = new QTreeWidgetItem(ListView1, {text, QString::number(position)});
  item->setData(1, kPositionRole, position);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, Qt::Unchecked);
  if (sortOn_) {
    // Into its place: after every entry that sorts before or with it.
    ListView1->takeTopLevelItem(ListView1->indexOfTopLevelItem(item));
    int at = 0;
    while (at < ListView1->topLevelItemCount() &&
           QString::compare(ListView1->topLevelItem(at)->text(0), text, Qt::CaseInsensitive) <= 0)
      ++at;
    ListView1->insertTopLevelItem(at, item);
  }
  ListView1->scrollToItem(item);
  return item;
}

void frmFindColouredText::mnuGetText_Click() {
  if (running) return;
  const QString target = textMode() ? QStringLiteral("text window") : QStringLiteral("list");
  if (msgBox(QStringLiteral("This option will collect all stretches of text highlighted\r\nin the above colours and deposit them in a ") +
                 target + QStringLiteral(". For longer\r\ntexts/selections, this can take several minutes.\r\n\r\nN.B. The ") +
                 target + QStringLiteral(" will be cleared for this operation.\r\n\r\nProceed now?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  finderSettings().set(colourline::Unique, chkUnique->isChecked() ? 1 : 0);
  finderSettings().set(colourline::MatchMode, matchMode());
  running = true;
  stopRequested = false;
  // While it runs, the command's button gives way to Stop.
  cmdGetText->hide();
  cmdStop->setEnabled(true);
  cmdStop->setFocus();
  lblCount->setText(QStringLiteral("0"));
  if (textMode()) collectIntoText();
  else collectIntoList();
  cmdStop->setEnabled(false);
  cmdGetText->show();
  running = false;
  // The text is left with nothing selected.
  QTextCursor caret = doc_.editor()->textCursor();
  caret.clearSelection();
  doc_.editor()->setTextCursor(caret);
  const bool none = textMode() ? TXTextControl1->document()->isEmpty() : ListView1->topLevelItemCount() == 0;
  if (none) {
    msgBox(QStringLiteral("Check you chose the right text colour (set this with Alt-Shift-Z)."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  if (textMode()) {
    TXTextControl1->setFocus();
  } else {
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
    ListView1->setFocus();
  }
}

void frmFindColouredText::collectIntoList() {
  ListView1->clear();
  // A copy of a text changed since (stretches cut from it) would list what
  // is no longer there, and goto would land beside it.
  if (tmpTextControl->document()->isEmpty() || doc_.document()->revision() != tempRevision_) copySelectionToTemp();
  const QTextDocument &tmp = *tmpTextControl->document();
  const CharColours wanted{foreOf(lblColour), backOf(lblColour)};
  const QList<ColouredStretch> runs = colouredStretches(tmp, 0, tmp.characterCount() - 1, wanted, matchMode());
  int count = 0;
  const TextPositions positions(doc_.document());
  for (const ColouredStretch &r : runs) {
    if (stopRequested) break;
    QTextCursor c(tmpTextControl->document());
    c.setPosition(r.start);
    c.setPosition(r.end, QTextCursor::KeepAnchor);
    // The position shown counts as the text control does (a paragraph end
    // two, a character beyond the basic plane one).
    if (QTreeWidgetItem *item =
            AddColourFind(CleanOfBrackets(c.selectedText()), positions.toControl(tempOffset_ + r.start) + 1)) {
      item->setData(0, kStretchStartRole, r.start);
      item->setData(0, kStretchEndRole, r.end);
      ++count;
    }
    lblCount->setText(QString::number(count));
    if (count % 200 == 0) QApplication::processEvents();
  }
}

void frmFindColouredText::collectIntoText() {
  TXTextControl1->document()->clear();
  const bool confirm = msgBox(QStringLiteral("Confirm each copy of coloured find?"),
                              mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::Yes;
  QTextCursor sel = doc_.editor()->textCursor();
  int from = sel.selectionStart(), to = sel.selectionEnd();
  if (from == to) {
    from = 0;
    to = doc_.document()->characterCount() - 1;
  }
  const CharColours wanted{foreOf(lblColour), backOf(lblColour)};
  const QList<ColouredStretch> runs = colouredStretches(*doc_.document(), from, to, wanted, matchMode());
  QTextCursor out(TXTextControl1->document());
  QList<ColouredStretch> copied;
  for (const ColouredStretch &r : runs) {
    if (stopRequested) break;
    QTextCursor c(doc_.document());
    c.setPosition(r.start);
    c.setPosition(r.end, QTextCursor::KeepAnchor);
    if (confirm) {
      doc_.editor()->setTextCursor(c);
      const int answer = msgBox(QStringLiteral("Copy this coloured section?\r\n\r\n\"") + c.selectedText() + QStringLiteral("\""),
                                mb::YesNoCancel | mb::Question, QString(), this);
      if (answer == mb::Cancel) break;
      if (answer != mb::Yes) continue;
    }
    if (!copied.isEmpty()) out.insertBlock();
    out.insertFragment(c.selection());
    copied.append(r);
    lblCount->setText(QString::number(copied.size()));
    if (copied.size() % 200 == 0) QApplication::processEvents();
  }
  // The result reads black on white.
  QTextCursor whole(TXTextControl1->document());
  whole.select(QTextCursor::Document);
  QTextCharFormat plain;
  plain.setForeground(Qt::black);
  plain.setBackground(Qt::white);
  whole.mergeCharFormat(plain);
  if (chkDeleteAfterCopy->isChecked() && !copied.isEmpty()) {
    // While changes are tracked each cut goes through the control, which
    // marks it as a deletion; otherwise all of them are one edit.
    const bool tracked = doc_.isTrackChangesEnabled();
    QTextCursor edit(doc_.document());
    if (!tracked) edit.beginEditBlock();
    for (qsizetype i = copied.size() - 1; i >= 0; --i) {
      edit.setPosition(copied[i].start);
      edit.setPosition(copied[i].end, QTextCursor::KeepAnchor);
      if (!tracked) {
        edit.removeSelectedText();
        continue;
      }
      doc_.editor()->setTextCursor(edit);
      doc_.setSelText(QString());
    }
    if (!tracked) edit.endEditBlock();
    textChanged = true;
  }
}

void frmFindColouredText::mnuSaveList_Click() {
  if (!inListMode(true)) return;
  QByteArray bytes;
  int ticked = 0;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) {
      bytes += encodeFileLine(ListView1->topLevelItem(i)->text(0)) + "\r\n";
      ++ticked;
    }
  if (ticked == 0) {
    // An empty list would only empty the file chosen.
    msgBox(QStringLiteral("No items are ticked: nothing to save."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString chosen = chooseListFile(this, QStringLiteral("Save list to disk"), kListPattern,
                                        QStringLiteral("ListOfColouredItems.lst"), true);
  // An open text's file is its window's to save.
  if (chosen.isEmpty() || SayIfDocumentWindowHolds(QFileInfo(chosen).absoluteFilePath(), this)) return;
  QString error;
  if (!writeWholeFile(chosen, bytes, &error)) {
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + chosen + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  msgBox(QStringLiteral("[ ") + QString::number(ticked) + QStringLiteral(" ] items save to file: \r\n\r\n") + chosen,
         mb::OkOnly, QString(), this);
}

void frmFindColouredText::mnuSaveText_Click() {
  if (!textMode()) {
    msgBox(QStringLiteral("Option not available in LIST mode."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString chosen = chooseListFile(this, QStringLiteral("Save text to disk"), kTextPattern,
                                        QStringLiteral("TextOfColouredItems.rtf"), true);
  if (chosen.isEmpty() || SayIfDocumentWindowHolds(QFileInfo(chosen).absoluteFilePath(), this)) return;
  // The control says why a save failed, once.
  QString why;
  auto c = connect(TXTextControl1, &TextControl::Error, this, [&why](int, const QString &d) { why = d; });
  const bool saved = TXTextControl1->save(chosen, formatOfEnding(chosen));
  disconnect(c);
  if (!saved)
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + chosen + (why.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + why),
           mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmFindColouredText::mnuInfo_Click() {
  const double source = double(doc_.document()->characterCount() - 1);
  if (textMode()) {
    msgBox(QStringLiteral("Size of text window:  ") +
               formatCount(double(TXTextControl1->document()->characterCount() - 1), QStringLiteral("###,###")) +
               QStringLiteral("\r\n\r\nAltered size of source:  ") + formatCount(source, QStringLiteral("###,###")),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const QString lines = QStringLiteral("Items in list:   ") +
                        formatCount(double(ListView1->topLevelItemCount()), QStringLiteral("###,###")) +
                        QStringLiteral("\r\nSize of text:    ") + formatCount(source, QStringLiteral("###,###,###")) +
                        QStringLiteral(" bytes\r\n");
  if (msgBox(QStringLiteral("Information on search. Put in Windows clipboard?\r\n\r\n") + lines,
             mb::YesNo | mb::Information, QString(), this) == mb::Yes)
    QApplication::clipboard()->setText(lines);
}

void frmFindColouredText::mnuEdit_Click() {
  if (!inListMode(true)) return;
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  item->setText(0, frmEditColourFinds::edit(item->text(0), this));
}

void frmFindColouredText::mnuSort_Click() {
  if (!inListMode(true)) return;
  // Sorted as a list view sorts, without regard to case; new finds join
  // in their place while sorting is on.
  sortOn_ = !sortOn_;
  if (sortOn_) sortTreeRowsNoCase(*ListView1, 0, false);
}

void frmFindColouredText::mnuSelectAll_Click() {
  if (!inListMode(true)) return;
  const int n = ListView1->topLevelItemCount();
  if (msgBox(QStringLiteral("Select ") + QString::number(n) + QStringLiteral(" items?"), mb::YesNo | mb::Question,
             QString(), this) != mb::Yes)
    return;
  for (int i = 0; i < n; ++i) ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void frmFindColouredText::mnuDeselectAll_Click() {
  if (!inListMode(true)) return;
  int ticked = 0;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) ticked += ListView1->topLevelItem(i)->checkState(0) == Qt::Checked;
  if (msgBox(QStringLiteral("Remove  [  ") + QString::number(ticked) + QStringLiteral("  ]  ticks from check boxes?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void frmFindColouredText::mnuClipList_Click() {
  if (!inListMode(true)) return;
  QString text;
  int n = 0;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) {
      text += ListView1->topLevelItem(i)->text(0) + QStringLiteral("\r\n");
      ++n;
    }
  QApplication::clipboard()->setText(text);
  msgBox(QString::number(n) + QStringLiteral(" items copied to clipboard."), mb::OkOnly | mb::Information, QString(), this);
}

void frmFindColouredText::mnuGoto_Click() {
  if (!inListMode(true)) return;
  const QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  // The whole stretch as it was found, whatever the entry's text now says.
  const int start = item->data(0, kStretchStartRole).toInt(), end = item->data(0, kStretchEndRole).toInt();
  const int tmpLast = tmpTextControl->document()->characterCount() - 1;
  QTextCursor t(tmpTextControl->document());
  t.setPosition(std::clamp(start, 0, tmpLast));
  t.setPosition(std::clamp(end, 0, tmpLast), QTextCursor::KeepAnchor);
  tmpTextControl->editor()->setTextCursor(t);
  const int last = doc_.document()->characterCount() - 1;
  QTextCursor c(doc_.document());
  c.setPosition(std::clamp(tempOffset_ + start, 0, last));
  c.setPosition(std::clamp(tempOffset_ + end, 0, last), QTextCursor::KeepAnchor);
  doc_.editor()->setTextCursor(c);
  doc_.editor()->ensureCursorVisible();
}

bool frmFindColouredText::textPaneKey(TextControl *pane, int key, Qt::KeyboardModifiers mods) {
  if (pane != TXTextControl1 && pane != tmpTextControl) return false;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
  // The formatting dialogs act on the text window whichever pane has the keys.
  TextControl &text = *TXTextControl1;
  const auto then = [pane](auto &&run) {
    run();
    pane->setFocus();
    return true;
  };
  if (key == Qt::Key_Tab && mods == Qt::NoModifier) return pane->setSelText(QStringLiteral("\t")), true;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (mods == (ctrl | shift) || mods == alt || mods == (alt | shift))) {
    const int which = mods == (ctrl | shift) ? 0 : mods == alt ? 1 : 2;
    pane->setSelText(finderSettings().text(line::TextSnippet1 + which));
    return true;
  }
  if (mods == ctrl) {
    switch (key) {
      case Qt::Key_F: return then([&] { FindReplaceDialog::runFind(*pane, this); });
      case Qt::Key_R: return then([&] { FindReplaceDialog::run(*pane, this); });
      case Qt::Key_A: return pane->selectAll(), true;
      case Qt::Key_1: return then([&] { FontDialog::run(text, this); });
      case Qt::Key_4: return then([&] { ParagraphDialog::run(text, this); });
      case Qt::Key_7: return then([&] { PageSetupDialog::run(text, this); });
      case Qt::Key_F3: return text.setControlChars(!text.controlChars()), true;
      case Qt::Key_F5: return then([&] { BulletsNumberingDialog::run(text, this); });
      default: break;
    }
  }
  return false;
}

void frmFindColouredText::ToggleBold() { TXTextControl1->setFontBold(TXTextControl1->fontBold() == 1 ? 0 : 1); }
void frmFindColouredText::ToggleItalic() { TXTextControl1->setFontItalic(TXTextControl1->fontItalic() == 1 ? 0 : 1); }
void frmFindColouredText::TogUnderline() {
  TXTextControl1->setFontUnderline(TXTextControl1->fontUnderline() == 1 ? 0 : 1);
}

void frmFindColouredText::TogglePageView() {
  if (TXTextControl1->viewMode() == TextControl::NormalView) {
    TXTextControl1->setViewMode(TextControl::PageView);
    TXTextControl1->setDarkPageBackground(finderSettings().number(line::DarkPageBackground) != 1);
  } else {
    TXTextControl1->setViewMode(TextControl::NormalView);
  }
}

bool frmFindColouredText::eventFilter(QObject *watched, QEvent *event) {
  // The found text takes 36/50 of the list, its position 16/100.
  if (watched == ListView1->viewport() && event->type() == QEvent::Resize) {
    const int w = static_cast<QResizeEvent *>(event)->size().width();
    ListView1->setColumnWidth(0, w * 36 / 50);
    ListView1->setColumnWidth(1, w * 16 / 100);
  }
  // Ctrl with a left click on an entry goes to it.
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto *click = static_cast<QMouseEvent *>(event);
    if (click->button() == Qt::LeftButton && click->modifiers() == Qt::ControlModifier) {
      if (QTreeWidgetItem *item = ListView1->itemAt(click->position().toPoint())) {
        ListView1->setCurrentItem(item);
        mnuGoto_Click();
        return true;
      }
    }
  }
  if (event->type() == QEvent::KeyPress && (watched == TXTextControl1->editor() || watched == tmpTextControl->editor())) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
      switch (key->key()) {
        case Qt::Key_B: ToggleBold(); return true;
        case Qt::Key_I: ToggleItalic(); return true;
        case Qt::Key_U: TogUnderline(); return true;
        default: break;
      }
    }
    if (key->key() == Qt::Key_F3 && mods == Qt::AltModifier) return TogglePageView(), true;
    if (textPaneKey(watched == TXTextControl1->editor() ? TXTextControl1 : tmpTextControl, key->key(), mods)) return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (watched == cmdStop && key->key() == Qt::Key_Escape) {
      stopRequested = true;
      return true;
    }
    if (watched == ListView1) {
      if (key->key() == Qt::Key_A && mods == Qt::ControlModifier) return mnuSelectAll_Click(), true;
      if (key->key() == Qt::Key_A && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return mnuDeselectAll_Click(), true;
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) return mnuGoto_Click(), true;
      if (key->key() == Qt::Key_F2 && mods == Qt::NoModifier) return mnuEdit_Click(), true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmFindColouredText::closeEvent(QCloseEvent *event) {
  event->ignore();
  done(QDialog::Rejected);
}

void frmFindColouredText::done(int result) {
  if (running) return;  // closing is refused while a run goes on
  const bool hasData = textMode() ? !TXTextControl1->document()->isEmpty() : ListView1->topLevelItemCount() > 0;
  if (hasData && msgBox(QStringLiteral("Close window?\r\n\r\nN.B.: Data in ") +
                            (textMode() ? QStringLiteral("text") : QStringLiteral("list")) +
                            QStringLiteral(" will be lost."),
                        mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  QTextCursor c = doc_.editor()->textCursor();
  c.clearSelection();
  doc_.editor()->setTextCursor(c);
  finderSettings().set(colourline::MatchMode, matchMode());
  finderSettings().set(colourline::Unique, chkUnique->isChecked() ? 1 : 0);
  const TwipsRect place = placementOf(this);
  finderSettings().set(colourline::Height, place.height);
  finderSettings().set(colourline::Width, place.width);
  finderSettings().set(colourline::Top, place.top);
  finderSettings().set(colourline::Left, place.left);
  QDialog::done(result);
}

frmEditColourFinds::frmEditColourFinds(const QString &text, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEditColourFinds"));
  setWindowTitle(QStringLiteral("Edit item"));
  auto *layout = new QVBoxLayout(this);
  txtEditItem = new QLineEdit(text, this);
  txtEditItem->setObjectName(QStringLiteral("txtEditItem"));
  layout->addWidget(txtEditItem);
  auto *row = new QHBoxLayout;
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdReject = new QPushButton(QStringLiteral("&Reject"), this);
  cmdReject->setObjectName(QStringLiteral("cmdReject"));
  row->addWidget(cmdAccept);
  row->addWidget(cmdReject);
  layout->addLayout(row);
  connect(cmdAccept, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
  resize(420, sizeHint().height());
  ApplyWindowStyle(this);
}

QString frmEditColourFinds::edit(const QString &text, QWidget *parent) {
  frmEditColourFinds w(text, parent);
  runModal(w);
  return w.result() == QDialog::Accepted ? w.txtEditItem->text() : text;
}

}  // namespace vh::scribe
