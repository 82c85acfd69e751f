#include "word_processor/structure/reference_check_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSplitter>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>
#include <tuple>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/editing_aids/coloured_text_finder.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/short_text_window.h"
#include "word_processor/core/smart_quotes.h"

namespace vh::scribe {

namespace {

// Settings lines of the checker.
constexpr int kSuperfluousFore = 739, kSuperfluousBack = 740, kHighlight = 741, kRefsFore = 746, kRefsBack = 747,
              kConfirm = 1158, kTimeRange = 1161, kDividing = 1165;
constexpr int kPlaceLeft = 742, kPlaceTop = 743, kPlaceWidth = 744, kPlaceHeight = 745;
constexpr int kSplitter = 135, kPaneZoom = 748;
constexpr int kEditTop = 1154, kEditLeft = 1155, kEditWidth = 1156, kEditHeight = 1157;
// "Alwa&ys select text" of the find string window.
constexpr int kSelectFindText = 1068;

int setting(int line) { return int(G().settings.number(line)); }

QString settingText(int line) { return G().settings.text(line); }

// A colour pair of the settings; a pair never set (text and background
// alike, 0 and 0 in a new settings file) would hide the text it marks, so
// it stands for a readable pair.
std::pair<long, long> colourPair(int foreLine, int backLine, long fore, long back) {
  const long f = long(G().settings.number(foreLine)), b = long(G().settings.number(backLine));
  return f == b ? std::pair{fore, back} : std::pair{f, b};
}
std::pair<long, long> refsColours() { return colourPair(kRefsFore, kRefsBack, 0, 0x00FFFF); }
std::pair<long, long> superfluousColours() { return colourPair(kSuperfluousFore, kSuperfluousBack, 0xFFFFFF, 0x0000FF); }

}  // namespace

ReferenceCheckState &RefsState() {
  static ReferenceCheckState state;
  return state;
}

// --- frmCollectParams ---------------------------------------------------------

frmCollectParams::frmCollectParams(int scanMode, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCollectParams"));
  setWindowTitle(QStringLiteral("Parameters"));
  auto *confirm = new QGroupBox(QStringLiteral("Confirm all finds when gathering references"), this);
  auto *cl = new QVBoxLayout(confirm);
  optConfirmFinds = new QButtonGroup(this);
  const char *const options[] = {"In body of text", "In set of references", "In both cases", "No confirmation"};
  for (int i = 0; i < 4; ++i) {
    auto *b = objectNamed(new QRadioButton(QString::fromLatin1(options[i]), confirm), "optConfirmFinds");
    optConfirmFinds->addButton(b, i);
    cl->addWidget(b);
  }
  if (QAbstractButton *b = optConfirmFinds->button(std::clamp(setting(kConfirm), 0, 3))) b->setChecked(true);
  connect(optConfirmFinds, &QButtonGroup::idClicked, this, [](int id) { G().settings.set(kConfirm, id); });
  chkHighlightRefsInText = objectNamed(new QCheckBox(QStringLiteral("&Highlight references in main text"), this),
                                       "chkHighlightRefsInText");
  chkHighlightRefsInText->setChecked(setting(kHighlight) == 1);
  connect(chkHighlightRefsInText, &QCheckBox::clicked, this, [](bool on) { G().settings.set(kHighlight, on ? 1 : 0); });
  lblText = objectNamed(new QLabel(this), "lblText");
  lblText->setText(scanMode == 1 ? QStringLiteral("References in body of text will be transferred to grid [1]")
                                 : QStringLiteral("Items in references section will be transferred to grid [2]"));
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdSuperfluousColour = objectNamed(new QPushButton(QStringLiteral("Set colour"), this), "cmdSuperfluousColour");
  cmdRefsColour = objectNamed(new QPushButton(QStringLiteral("Set colour"), this), "cmdRefsColour");
  lblSuperfluousRefs = objectNamed(new QLabel(QStringLiteral("- Test -"), this), "lblSuperfluousRefs");
  lblRefsInText = objectNamed(new QLabel(QStringLiteral("- Test -"), this), "lblRefsInText");
  showSamples();
  connect(cmdSuperfluousColour, &QPushButton::clicked, this, [this] { chooseColours(kSuperfluousFore, kSuperfluousBack); });
  connect(cmdRefsColour, &QPushButton::clicked, this, [this] {
    // The citations' colour is mostly a background: the colour window
    // points to its background frame.
    Host::current().setValue(QStringLiteral("ColoursEmphasiseBackground"), 1);
    chooseColours(kRefsFore, kRefsBack);
    Host::current().setValue(QStringLiteral("ColoursEmphasiseBackground"), 0);
  });
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    result = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto *colours = new QGridLayout;
  colours->addWidget(new QLabel(QStringLiteral("Colour for superfluous references"), this), 0, 0);
  colours->addWidget(cmdSuperfluousColour, 0, 1);
  colours->addWidget(lblSuperfluousRefs, 0, 2);
  colours->addWidget(new QLabel(QStringLiteral("Colour for references in text"), this), 1, 0);
  colours->addWidget(cmdRefsColour, 1, 1);
  colours->addWidget(lblRefsInText, 1, 2);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(confirm);
  layout->addWidget(chkHighlightRefsInText);
  layout->addWidget(new QLabel(QStringLiteral("( also copies footnotes to endnotes )"), this));
  layout->addLayout(colours);
  layout->addWidget(new QLabel(QStringLiteral("---  Pending action  ---"), this));
  layout->addWidget(lblText);
  layout->addWidget(new QLabel(QStringLiteral("N.B: Don't forget to enter a dividing string and to specify a time range.\n"
                                              "( Close this window and use the relevant options in the File menu. )"),
                               this));
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  ApplyUserFontToControls(this, 0);
}

void frmCollectParams::showSamples() {
  auto paint = [](QLabel *label, std::pair<long, long> colours) {
    label->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                             .arg(colourFromValue(colours.first).name(), colourFromValue(colours.second).name()));
  };
  paint(lblSuperfluousRefs, superfluousColours());
  paint(lblRefsInText, refsColours());
}

bool ChooseTextColours(const std::function<void(long)> &setFore, const std::function<void(long)> &setBack) {
  Host &host = Host::current();
  host.DialogResult = -1;
  host.setValue(QStringLiteral("ColourApplyMode"), 0);
  host.showTextColoursDialog();
  bool chosenAny = false;
  if (host.DialogResult >= 0 && host.value(QStringLiteral("ColourApplyMode")).toInt() == 1) {
    // As far as the window's apply choice allows: 0 both, 1 the text
    // colour, 2 the background.
    const int choice = host.keptValue(QStringLiteral("ColourTarget"), 0).toInt();
    const auto chosen = [&host](const char *now, const char *last) {
      const QVariant v = host.value(QLatin1String(now));
      return long(v.isValid() ? v.toLongLong() : host.keptValue(QLatin1String(last)).toLongLong());
    };
    if (choice == 0 || choice == 1) setFore(chosen("TextForeColour", "LastForeColour"));
    if (choice == 0 || choice == 2) setBack(chosen("TextBackColour", "LastBackColour"));
    chosenAny = true;
  }
  host.DialogResult = 0;
  return chosenAny;
}

void frmCollectParams::chooseColours(int foreLine, int backLine) {
  if (ChooseTextColours([foreLine](long c) { G().settings.set(foreLine, qint64(c)); },
                        [backLine](long c) { G().settings.set(backLine, qint64(c)); }))
    showSamples();
}

int frmCollectParams::ask(int scanMode, QWidget *parent) {
  frmCollectParams w(scanMode, parent);
  runModal(w);
  return w.result;
}

// --- frmEditReference ---------------------------------------------------------

frmEditReference::frmEditReference(QTreeWidget *list, QWidget *parent) : QDialog(parent), list_(list) {
  setObjectName(QStringLiteral("frmEditReference"));
  Label1 = objectNamed(new QLabel(this), "Label1");
  TextSection = objectNamed(new QTextEdit(this), "TextSection");
  TextSection->setReadOnly(true);
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(TextSection, 1);
  layout->addWidget(Text1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdAccept, cmdReject}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  const int target = RefsState().EditReferenceTarget;
  QTreeWidgetItem *row = target >= 1 && list_ ? list_->currentItem() : nullptr;
  if (target >= 1) {
    cmdCancel->hide();
    const QString text = row ? row->text(0) : QString();
    Label1->setText(QStringLiteral("Edit reference:  ") +
                    (text.isEmpty() ? QStringLiteral("(new item)") : QLatin1Char('"') + text + QLatin1Char('"')));
    Text1->setText(text.trimmed());
  } else {
    Label1->setText(QStringLiteral("Edit reference:  "));
  }
  connect(cmdAccept, &QPushButton::clicked, this, [this, target] {
    const QString t = StripPunctuation(Text1->text().trimmed());
    if (target >= 1 && list_ && list_->currentItem()) list_->currentItem()->setText(0, t);
    result = 1;
    accept();
  });
  connect(Text1, &QLineEdit::returnPressed, cmdAccept, &QPushButton::click);
  connect(cmdReject, &QPushButton::clicked, this, [this] {
    result = 0;
    reject();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    result = -1;
    reject();
  });
  setMinimumSize(twipsToPixels(3400), twipsToPixels(2000));
  const int width = setting(kEditWidth), height = setting(kEditHeight);
  resize(twipsToPixels(width > 0 ? width : 6000), twipsToPixels(height > 0 ? height : 3600));
  if (setting(kEditLeft) > 0 || setting(kEditTop) > 0) move(twipsToPixels(setting(kEditLeft)), twipsToPixels(setting(kEditTop)));
  if (QWidget *frame = Host::current().mainWindow()) FitFormIntoWorkArea(frame, this);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  // What is typed goes into the item: Enter there accepts it, where with the
  // focus elsewhere it would accept the item unchanged.
  Text1->setFocus();
}

void frmEditReference::appendContext(const QString &text, bool red) {
  QTextCursor c = TextSection->textCursor();
  c.movePosition(QTextCursor::End);
  QTextCharFormat f;
  f.setForeground(red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  c.insertText(text, f);
  TextSection->setTextCursor(c);
}

void frmEditReference::done(int r) {
  // Every way out keeps the window's place.
  G().settings.set(kEditTop, pixelsToTwips(y()));
  G().settings.set(kEditLeft, pixelsToTwips(x()));
  G().settings.set(kEditWidth, pixelsToTwips(width()));
  G().settings.set(kEditHeight, pixelsToTwips(height()));
  QDialog::done(r);
}

int frmEditReference::ask(frmEditReference &w) {
  w.result = 0;
  runModal(w);
  return w.result;
}

// --- frmFindTextInRefs --------------------------------------------------------

frmFindTextInRefs::frmFindTextInRefs(frmCollectRefs *checker) : QDialog(checker), checker_(checker) {
  setObjectName(QStringLiteral("frmFindTextInRefs"));
  const int target = RefsState().FindInRefsTarget;
  setWindowTitle(QStringLiteral("Find string in") + (target == 5 ? QStringLiteral("TEXT") : QStringLiteral("LIST")));
  txtStrToFind = objectNamed(new QLineEdit(this), "txtStrToFind");
  cmdSearch = objectNamed(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdGotoTop = objectNamed(new QPushButton(QStringLiteral("Go to top"), this), "cmdGotoTop");
  for (QPushButton *b : {cmdSearch, cmdClose, cmdGotoTop}) b->setAutoDefault(false);
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(txtStrToFind, 1);
  for (QPushButton *b : {cmdSearch, cmdGotoTop, cmdClose}) layout->addWidget(b);
  start_ = target == 5 ? checker_->rtfText->selStart() + 1 : std::max(1, RefsState().FindInRefsStart);
  txtStrToFind->setText(RefsState().LastRefsFindString);
  txtStrToFind->setCursorPosition(int(txtStrToFind->text().size()));
  if (setting(kSelectFindText) == 1) txtStrToFind->selectAll();
  if (target == 5) {
    const int blank = txtStrToFind->text().indexOf(QLatin1Char(' '));
    if (blank >= 0) txtStrToFind->setCursorPosition(blank);
  }
  // Above the pane, centred on the checker, for the text; at the top of
  // the checker beside the list's find button for a list.
  adjustSize();
  if (target == 5)
    move(checker_->x() + (checker_->width() - width()) / 2, checker_->rtfText->mapTo(checker_, QPoint()).y() + checker_->y());
  else
    move(checker_->x() + RefsState().FindInRefsLeft + twipsToPixels(120), checker_->y() + twipsToPixels(80));
  if (QWidget *frame = Host::current().mainWindow()) FitFormIntoWorkArea(frame, this);
  connect(cmdSearch, &QPushButton::clicked, this, &frmFindTextInRefs::cmdSearch_Click);
  connect(txtStrToFind, &QLineEdit::returnPressed, this, &frmFindTextInRefs::cmdSearch_Click);
  connect(cmdGotoTop, &QPushButton::clicked, this, [this] { start_ = 1; });
  connect(cmdClose, &QPushButton::clicked, this, [this] {
    RefsState().LastRefsFindString = txtStrToFind->text();
    accept();
  });
  ApplyUserFontToControls(this, 0);
}

void frmFindTextInRefs::showModal(frmCollectRefs *checker) {
  frmFindTextInRefs w(checker);
  runModal(w);
}

void frmFindTextInRefs::cmdSearch_Click() {
  const QString s = txtStrToFind->text();
  if (s.isEmpty()) return;
  const int target = RefsState().FindInRefsTarget;
  if (target >= 1 && target <= 4) {
    QTreeWidget *list = checker_->list(target);
    for (int i = start_; i <= list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i - 1)->text(0).contains(s)) {
        list->clearSelection();
        list->setCurrentItem(list->topLevelItem(i - 1));
        start_ = i + 1;
        return;
      }
    start_ = list->topLevelItemCount() + 1;
    msgBox(QStringLiteral("No (further) match for this string:\r\n\r\n\"") + s + QLatin1Char('"'), mb::Exclamation);
    return;
  }
  TextControl *pane = checker_->rtfText;
  const QString text = pane->text();
  // The search start is a place of the text, where a character beyond the
  // BMP is one; the search runs in its string, where it is two.
  const StringPositions places(text);
  const qsizetype f = text.indexOf(s, places.index(std::max(0, start_ - 1)));
  if (f >= 0) {
    const int at = places.position(f), length = StringPositions::length(s);
    pane->setSelStart(at);
    pane->setSelLength(length);
    start_ = at + length + 1;
    return;
  }
  // A string the text lacks is said once: starting again would never find it.
  if (!text.contains(s)) {
    msgBox(QStringLiteral("No (further) find for:  \"") + s + QLatin1Char('"'), mb::Exclamation);
    return;
  }
  if (msgBox(QStringLiteral("No (further) find for:  \"") + s +
                 QStringLiteral("\"\r\n\r\nStart search again from top of text?"),
             mb::YesNo + mb::Question) == mb::Yes) {
    start_ = 1;
    cmdSearch_Click();
  }
}

void frmFindTextInRefs::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- frmCollectRefs -----------------------------------------------------------

frmCollectRefs::frmCollectRefs(TextControl *document, const QString &caption, QWidget *parent)
    : QDialog(parent), document_(document) {
  setObjectName(QStringLiteral("frmCollectRefs"));
  setWindowTitle(QStringLiteral("References in current text; File: ") + caption);
  setAttribute(Qt::WA_DeleteOnClose);
  const char *const names[] = {"lvRefsInText", "lvReferenceItems", "lvMissingRefs", "lvSuperfluousRefs"};
  const char *const captions[] = {"[1] Items in text", "[2] Items in references", "[3] Missing items",
                                  "[4] Superfluous items"};
  const char *const countNames[] = {"lblRefsInText", "lblReferences", "lblMissingRefs", "lblSuperfluousRefs"};
  auto *listsRow = new QHBoxLayout;
  for (int k = 0; k < 4; ++k) {
    auto *lv = objectNamed(new QTreeWidget(this), names[k]);
    lv->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Start"), QStringLiteral("Length")});
    lv->setRootIsDecorated(false);
    lv->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lv->installEventFilter(this);
    lists_[k] = lv;
    counts_[k] = objectNamed(new QLabel(QStringLiteral("0"), this), countNames[k]);
    columns_[k] = new QWidget(this);
    auto *column = new QVBoxLayout(columns_[k]);
    column->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QHBoxLayout;
    heading->addWidget(counts_[k]);
    heading->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), 1);
    column->addLayout(heading);
    column->addWidget(lv, 1);
    auto *under = new QHBoxLayout;
    // Find, copy and delete under each list.
    const char *const findNames[] = {"cmdFindInList", "cmdFindInRefs", "cmdFindInMissing", "cmdFindInSuperfluous"};
    const char *const clipNames[] = {"cmdClipInText", "cmdClipReferences", "cmdClipMissing", "cmdClipSuperfluous"};
    const char *const delNames[] = {"cmdDelRefsInText", "cmdDelReferences", "cmdDelMissing", "cmdDelSuperfluous"};
    const int n = k + 1;
    for (const auto &[name, text, run] :
         {std::tuple{findNames[k], "Find", std::function<void()>([this, n] { SearchIn(n); })},
          std::tuple{clipNames[k], "Copy", std::function<void()>([this, n] { ClipList(n); })},
          std::tuple{delNames[k], "Delete", std::function<void()>([this, n] { DeleteTicked(n); })}}) {
      auto *b = objectNamed(new QPushButton(QString::fromLatin1(text), columns_[k]), name);
      b->setAutoDefault(false);
      b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
      connect(b, &QPushButton::clicked, this, [this, run = run] {
        if (!Scanning) run();
      });
      under->addWidget(b);
    }
    under->addStretch(1);
    column->addLayout(under);
    listsRow->addWidget(columns_[k]);
    connect(lv, &QTreeWidget::itemDoubleClicked, this, [this, n] {
      // After one pass of the message loop, as the row's own click is done.
      QTimer::singleShot(0, this, [this, n] {
        if (!Scanning) RowChosen(n);
      });
    });
    lv->header()->setSectionsClickable(true);
    connect(lv->header(), &QHeaderView::sectionClicked, this, [this, n] { SortList(n); });
    lv->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lv, &QWidget::customContextMenuRequested, this,
            [this, n, lv](const QPoint &at) { ShowListMenu(n, lv->viewport()->mapToGlobal(at)); });
  }
  lvRefsInText = lists_[0];
  lvReferenceItems = lists_[1];
  lvMissingRefs = lists_[2];
  lvSuperfluousRefs = lists_[3];
  lblRefsInText = counts_[0];
  lblReferences = counts_[1];
  lblMissingRefs = counts_[2];
  lblSuperfluousRefs = counts_[3];
  rtfText = objectNamed(new TextControl(this), "rtfText");
  AttachSmartQuotes(rtfText, true);
  // The copy as it came in, unshown: deleting a row gives its stretch the
  // colours it had then.
  original_ = new TextControl(this);
  original_->hide();
  if (document_) {
    const QByteArray rtf = document_->rtfSelText();
    rtfText->setRtfSelText(rtf);
    original_->setRtfSelText(rtf);
  }
  originalText_ = rtfText->text();
  DocumentName = caption;
  rtfText->setZoomFactor(setting(kPaneZoom) <= 30 ? 100 : std::min(500, setting(kPaneZoom)));
  Host::current().setValue(QStringLiteral("CallerCode"), 47);
  rtfText->setSelStart(0);
  rtfText->setSelLength(0);
  frameCopyLists = objectNamed(new QGroupBox(QStringLiteral("Copy the following lists to the Windows clipboard"), this),
                               "frameCopyLists");
  frameCopyLists->setAutoFillBackground(true);
  {
    auto *fl = new QVBoxLayout(frameCopyLists);
    const char *const boxes[] = {"References in body of text", "Items from reference section", "Missing references",
                                 "Superfluous references"};
    for (int k = 0; k < 4; ++k) {
      chkRefListsToCopy[k] = objectNamed(new QCheckBox(QString::fromLatin1(boxes[k]), frameCopyLists), "chkRefListsToCopy");
      fl->addWidget(chkRefListsToCopy[k]);
    }
    auto *fb = new QHBoxLayout;
    auto *cont = objectNamed(new QPushButton(QStringLiteral("Continue"), frameCopyLists), "cmdContinue");
    auto *cancel = objectNamed(new QPushButton(QStringLiteral("Cancel"), frameCopyLists), "cmdCancel");
    for (QPushButton *b : {cont, cancel}) {
      b->setAutoDefault(false);
      fb->addWidget(b);
    }
    fl->addLayout(fb);
    connect(cont, &QPushButton::clicked, this, &frmCollectRefs::cmdContinue_Click);
    connect(cancel, &QPushButton::clicked, frameCopyLists, &QWidget::hide);
  }
  frameCopyLists->hide();

  auto button = [this](const char *name, const QString &text) {
    auto *b = objectNamed(new QPushButton(text, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdCollectBodyRefs = button("cmdCollectBodyRefs", QStringLiteral("[1] Text"));
  cmdCollectRefs = button("cmdCollectRefs", QStringLiteral("[2] References"));
  cmdMissingRefs = button("cmdMissingRefs", QStringLiteral("[3] [4] Compare"));
  cmdAllChecksNow = button("cmdAllChecksNow", QStringLiteral("All checks"));
  cmdStop = button("cmdStop", QStringLiteral("Stop"));
  cmdParams = button("cmdParams", QStringLiteral("Parameters"));
  cmdFindItemInText = button("cmdFindItemInText", QStringLiteral("Item in text"));
  cmdEditTextRefs = button("cmdEditTextRefs", QStringLiteral("Edit"));
  cmdExit = button("cmdExit", QStringLiteral("Exit"));
  cmdStop->hide();
  // Two rows, so that every caption shows whole at the least width.
  auto *buttons = new QGridLayout;
  int place = 0;
  for (QPushButton *b : {cmdCollectBodyRefs, cmdCollectRefs, cmdMissingRefs, cmdAllChecksNow, cmdStop, cmdParams,
                         cmdFindItemInText, cmdEditTextRefs, cmdExit}) {
    buttons->addWidget(b, place / 5, place % 5);
    ++place;
  }

  auto *bar = new QMenuBar(this);
  auto add = [this](QMenu *menu, const QString &text, const QKeySequence &key, std::function<void()> run) {
    QAction *a = menu->addAction(text);
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
    }
    // While a scan runs (the message loop turns for every find) only Stop
    // acts: a command started inside the scan would refill its lists.
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
      if (!Scanning) run();
    });
    return a;
  };
  mnuFile = bar->addMenu(QStringLiteral("&File"));
  add(mnuFile, QStringLiteral("&References in body of text"), QKeySequence(Qt::Key_F12), [this] { mnuCollectBodyRefs_Click(); });
  add(mnuFile, QStringLiteral("&Collect items in  references"), QKeySequence(Qt::CTRL | Qt::Key_F12),
      [this] { mnuCollectRefs_Click(); });
  add(mnuFile, QStringLiteral("&Missing / superfluous items"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
      [this] { CompareReferenceLists(); });
  // The body scan leaves out duplicates itself; the entry does it again
  // for a list edited or loaded since.
  // The first row of each text stays as it is, its tick too.
  add(mnuFile, QStringLiteral("Remove duplicates in left &grid"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11), [this] {
    QSet<QString> seen;
    QList<QTreeWidgetItem *> later;
    for (int i = 0; i < lvRefsInText->topLevelItemCount(); ++i) {
      QTreeWidgetItem *row = lvRefsInText->topLevelItem(i);
      if (seen.contains(row->text(0))) later << row;
      else seen.insert(row->text(0));
    }
    qDeleteAll(later);
    ShowCount(1);
  });
  mnuTimeRange = mnuFile->addMenu(QStringLiteral("Register &items after year"));
  for (int i = 1; i <= 6; ++i) {
    QAction *a = mnuTimeRange->addAction(QString::number(2100 - 100 * i));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, i] {
      if (!Scanning) G().settings.set(kTimeRange, i);
    });
  }
  auto refreshRange = [this] {
    const QList<QAction *> actions = mnuTimeRange->actions();
    for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(setting(kTimeRange) == i + 1);
  };
  connect(mnuFile, &QMenu::aboutToShow, this, refreshRange);
  connect(mnuTimeRange, &QMenu::aboutToShow, this, refreshRange);
  add(mnuFile, QStringLiteral("Do all chec&ks in one go"), QKeySequence(Qt::CTRL | Qt::Key_F11), [this] { mnuAllChecks_Click(); });
  add(mnuFile, QStringLiteral("Dividing string for all c&hecks"), {}, [this] { mnuStrForAllcheck_Click(); });
  add(mnuFile, QStringLiteral("L&oad text references"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { LoadList(1); });
  add(mnuFile, QStringLiteral("Sa&ve text references"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveList(1); });
  add(mnuFile, QStringLiteral("Loa&d references"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { LoadList(2); });
  add(mnuFile, QStringLiteral("Save refere&nces"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { SaveList(2); });
  add(mnuFile, QStringLiteral("E&xit this level"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
  add(mnuEdit, QStringLiteral("Ne&w text reference"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { NewRow(1); });
  add(mnuEdit, QStringLiteral("&Edit text reference"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EditRow(1); });
  add(mnuEdit, QStringLiteral("Du&plicate text reference"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { DuplicateRow(1); });
  mnuEdit->addSeparator();
  add(mnuEdit, QStringLiteral("&New reference item"), {}, [this] { NewRow(2); });
  add(mnuEdit, QStringLiteral("Edit &reference item"), {}, [this] { EditRow(2); });
  add(mnuEdit, QStringLiteral("&Duplicate reference item"), {}, [this] { DuplicateRow(2); });
  mnuEdit->addSeparator();
  add(mnuEdit, QStringLiteral("New m&issing item"), {}, [this] { NewRow(3); });
  add(mnuEdit, QStringLiteral("Edit &missing item"), {}, [this] { EditRow(3); });
  add(mnuEdit, QStringLiteral("D&uplicate missing item"), {}, [this] { DuplicateRow(3); });
  mnuEdit->addSeparator();
  add(mnuEdit, QStringLiteral("New superflu&ous item"), {}, [this] { NewRow(4); });
  add(mnuEdit, QStringLiteral("Edi&t superfluous item"), {}, [this] { EditRow(4); });
  add(mnuEdit, QStringLiteral("Dup&licate superfluous item"), {}, [this] { DuplicateRow(4); });
  mnuSearch = bar->addMenu(QStringLiteral("&Search"));
  add(mnuSearch, QStringLiteral("&Find grid item in text"), QKeySequence(Qt::Key_F7), [this] { FindGridItemInText(); });
  add(mnuSearch, QStringLiteral("Search in te&xt references"), QKeySequence(Qt::Key_F9), [this] { SearchIn(1); });
  add(mnuSearch, QStringLiteral("Search in referen&ces"), QKeySequence(Qt::SHIFT | Qt::Key_F9), [this] { SearchIn(2); });
  add(mnuSearch, QStringLiteral("Search in mi&ssing items"), QKeySequence(Qt::CTRL | Qt::Key_F9), [this] { SearchIn(3); });
  add(mnuSearch, QStringLiteral("Search in supe&rfluous items"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9),
      [this] { SearchIn(4); });
  mnuClip = bar->addMenu(QStringLiteral("&Clip"));
  add(mnuClip, QStringLiteral("Clip all &lists"), QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { ClipAllLists(); });
  add(mnuClip, QStringLiteral("Clip &text refs."), QKeySequence(Qt::Key_F5), [this] { ClipList(1); });
  add(mnuClip, QStringLiteral("Clip refere&nces"), QKeySequence(Qt::SHIFT | Qt::Key_F5), [this] { ClipList(2); });
  add(mnuClip, QStringLiteral("Clip m&issing refs."), QKeySequence(Qt::CTRL | Qt::Key_F5), [this] { ClipList(3); });
  add(mnuClip, QStringLiteral("Clip s&uperfluous refs."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5),
      [this] { ClipList(4); });
  add(mnuClip, QStringLiteral("&Missing and superfluous"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
      [this] { ClipMissingAndSuperfluous(); });
  mnuDelete = bar->addMenu(QStringLiteral("&Delete"));
  add(mnuDelete, QStringLiteral("&Delete text references"), QKeySequence(Qt::Key_F8), [this] { DeleteTicked(1); });
  add(mnuDelete, QStringLiteral("Delete reference &items"), QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { DeleteTicked(2); });
  add(mnuDelete, QStringLiteral("Delete missing re&ferences"), QKeySequence(Qt::CTRL | Qt::Key_F8), [this] { DeleteTicked(3); });
  add(mnuDelete, QStringLiteral("S&uperpfluous references"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8),
      [this] { DeleteTicked(4); });
  QMenu *textMenu = bar->addMenu(QStringLiteral("&Text"));
  add(textMenu, QStringLiteral("Warnin&g"), {}, [] {
    msgBox(QStringLiteral("You may edit the text displayed here.\r\n\r\nFormatting / searching for strings is fine. "
                          "However, if you add or substract anything then the reference lists will be out of sync."
                          "\r\n\r\nJust bear that in mind."),
           mb::Exclamation);
  });
  add(textMenu, QStringLiteral("&Save text box"), QKeySequence(Qt::Key_F11), [this] { SaveTextBox(); });
  add(textMenu, QStringLiteral("&Control characters"), QKeySequence(Qt::CTRL | Qt::Key_F3), [this] { ToggleControlChars(); });
  add(textMenu, QStringLiteral("View &mode    ( Alt-F3 )"), {}, [this] { ToggleViewMode(); });
  add(textMenu, QStringLiteral("S&ymbol table"), QKeySequence(Qt::SHIFT | Qt::Key_F6), [this] { SymbolTable(); });
  add(textMenu, QStringLiteral("F&onts    ( Ctrl-1 )"), {}, [this] { Fonts(); });
  add(textMenu, QStringLiteral("&Unicode table"), QKeySequence(Qt::CTRL | Qt::Key_U), [this] { UnicodeTable(); });
  add(textMenu, QStringLiteral("Set co&lours    ( Ctrl-Shift-1 )"), {}, [this] { SetColours(); });
  add(textMenu, QStringLiteral("&Find string in text box"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
    FindReplaceDialog::runFind(*rtfText, this);
    rtfText->setFocus();
  });
  add(textMenu, QStringLiteral("&Replace strings"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
    FindReplaceDialog::run(*rtfText, this);
    rtfText->setFocus();
  });
  add(textMenu, QStringLiteral("&Word list"), QKeySequence(Qt::CTRL | Qt::Key_K), [this] { WordList(); });
  add(textMenu, QStringLiteral("&Align text   ( Ctrl-2 )"), {}, [this] { AlignText(0); });
  add(textMenu, QStringLiteral("&Paragraph    ( Ctrl-Shift-2 )"), {}, [this] { AlignText(1); });
  add(textMenu, QStringLiteral("&View and paste    ( Ctrl-Alt-V )"), {}, [this] { ViewAndPaste(); });
  QMenu *misc = bar->addMenu(QStringLiteral("&Miscellaneous"));
  add(misc, QStringLiteral("&Set parameters"), QKeySequence(Qt::Key_F3), [this] { frmCollectParams::ask(LastScanMode, this); });
  add(misc, QStringLiteral("&Topical notes"), QKeySequence(Qt::Key_F1), [this] {
    ShowTopicalNotes(47);
    rtfText->setFocus();
  });
  add(misc, QStringLiteral("Context-sensitive &help"), QKeySequence(Qt::SHIFT | Qt::Key_F1), [] {
    HelpTopic() = QStringLiteral("6.16");
    ShowHelp(1);
    HelpTopic().clear();
  });
  add(misc, QStringLiteral("Size of text reference &list"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] { ToggleListSize(); });
  add(misc, QStringLiteral("Find colou&red text"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3),
      [this] { frmFindColouredText::showModal(*rtfText, this); });
  add(misc, QStringLiteral("&Centre window on screen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2),
      [this] { CentreWindowOnScreen(); });
  BuildListMenu();

  // The pane's right-button menu.
  mnuPanePopup = objectNamed(new QMenu(this), "mnuPanePopup");
  const char *const popup[] = {"References in text", "Items in references", "Missing references",
                               "Lists to clipboard", "-", "Find string", "Replace strings", "Specify font",
                               "Word list", "Align text", "Paragraph", "-", "Symbols", "Unicode",
                               "View and paste", "-", "Save text to disk"};
  for (int i = 0; i < 17; ++i) {
    if (QLatin1String(popup[i]) == QLatin1String("-")) {
      mnuPanePopup->addSeparator();
      continue;
    }
    QAction *a = mnuPanePopup->addAction(QString::fromLatin1(popup[i]));
    connect(a, &QAction::triggered, this, [this, i] {
      if (Scanning) return;
      if (i == 0) mnuCollectBodyRefs_Click();
      else if (i == 1) mnuCollectRefs_Click();
      else if (i == 2) CompareReferenceLists();
      else if (i == 3) ClipAllLists();
      else if (i == 5) FindReplaceDialog::runFind(*rtfText, this);
      else if (i == 6) FindReplaceDialog::run(*rtfText, this);
      else if (i == 7) Fonts();
      else if (i == 8) WordList();
      else if (i == 9) AlignText(0);
      else if (i == 10) AlignText(1);
      else if (i == 12) SymbolTable();
      else if (i == 13) UnicodeTable();
      else if (i == 14) ViewAndPaste();
      else if (i == 16) SaveTextBox();
    });
  }
  rtfText->editor()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(rtfText->editor(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPanePopup->exec(rtfText->editor()->mapToGlobal(at)); });
  connect(cmdCollectBodyRefs, &QPushButton::clicked, this, &frmCollectRefs::mnuCollectBodyRefs_Click);
  connect(cmdCollectRefs, &QPushButton::clicked, this, &frmCollectRefs::mnuCollectRefs_Click);
  connect(cmdMissingRefs, &QPushButton::clicked, this, &frmCollectRefs::CompareReferenceLists);
  connect(cmdAllChecksNow, &QPushButton::clicked, this, &frmCollectRefs::mnuAllChecks_Click);
  connect(cmdStop, &QPushButton::clicked, this, [this] { StopRequested = 1; });
  connect(cmdParams, &QPushButton::clicked, this, [this] {
    if (!Scanning) frmCollectParams::ask(LastScanMode, this);
  });
  connect(cmdFindItemInText, &QPushButton::clicked, this, &frmCollectRefs::FindGridItemInText);
  connect(cmdEditTextRefs, &QPushButton::clicked, this, [this] { EditRow(1); });
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  for (const auto &[name, text, run] : {
           std::tuple{"cmdFindInText", "Find in text", std::function<void()>([this] { FindReplaceDialog::runFind(*rtfText, this); })},
           std::tuple{"cmdEditNewTextRefs", "New", std::function<void()>([this] { NewRow(1); })},
           std::tuple{"cmdLoadTextRefs", "Load [1]", std::function<void()>([this] { LoadList(1); })},
           std::tuple{"cmdSaveTextRefs", "Save [1]", std::function<void()>([this] { SaveList(1); })},
           std::tuple{"cmdLoadReferences", "Load [2]", std::function<void()>([this] { LoadList(2); })},
           std::tuple{"cmdSaveReferences", "Save [2]", std::function<void()>([this] { SaveList(2); })},
           std::tuple{"cmdClip", "Clip lists", std::function<void()>([this] { ClipAllLists(); })},
           std::tuple{"cmdSaveTextBox", "Save text", std::function<void()>([this] { SaveTextBox(); })},
           std::tuple{"cmdToggleGridSize", "Wide [1]", std::function<void()>([this] { ToggleListSize(); })},
           std::tuple{"cmdHelp", "Help", std::function<void()>([] {
                        HelpTopic() = QStringLiteral("6.16");
                        ShowHelp(1);
                        HelpTopic().clear();
                      })},
           std::tuple{"cmdCentreScreen", "Centre", std::function<void()>([this] { CentreWindowOnScreen(); })}}) {
    auto *b = button(name, QString::fromLatin1(text));
    connect(b, &QPushButton::clicked, this, [this, run = run] {
      if (!Scanning) run();
    });
    buttons->addWidget(b, place / 5, place % 5);
    ++place;
  }

  auto *upper = new QWidget(this);
  upper->setLayout(listsRow);
  split_ = new QSplitter(Qt::Vertical, this);
  split_->setObjectName(QStringLiteral("imgSplitH"));
  split_->addWidget(upper);
  // The pane with its button bar and ruler above it and its status bar below.
  auto *paneFrame = objectNamed(new QWidget(this), "Frame2");
  auto *pf = new QVBoxLayout(paneFrame);
  pf->setContentsMargins(0, 0, 0, 0);
  auto *paneBar = new TextButtonBar(paneFrame);
  auto *ruler = new TextRuler(paneFrame);
  auto *status = new TextStatusBar(paneFrame);
  paneBar->setTextControl(rtfText);
  ruler->setTextControl(rtfText);
  status->setTextControl(rtfText);
  pf->addWidget(paneBar);
  pf->addWidget(ruler);
  pf->addWidget(rtfText, 1);
  pf->addWidget(status);
  split_->addWidget(paneFrame);
  split_->setChildrenCollapsible(false);
  upper->setMinimumHeight(40);
  paneFrame->setMinimumHeight(40);
  connect(split_, &QSplitter::splitterMoved, this, [](int pos) { G().settings.set(kSplitter, pos); });
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(split_, 1);
  layout->addLayout(buttons);
  // Its place from the settings, never smaller than 10000 by 8000 twips.
  setMinimumSize(twipsToPixels(10000), twipsToPixels(8000));
  resize(twipsToPixels(std::max(setting(kPlaceWidth), 10000)), twipsToPixels(std::max(setting(kPlaceHeight), 8000)));
  if (setting(kPlaceLeft) > 0 || setting(kPlaceTop) > 0)
    move(twipsToPixels(setting(kPlaceLeft)), twipsToPixels(setting(kPlaceTop)));
  if (QWidget *frame = Host::current().mainWindow()) FitFormIntoWorkArea(frame, this);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  qApp->installEventFilter(this);
}

frmCollectRefs *frmCollectRefs::showFor(TextControl *document, const QString &caption, QWidget *parent, bool modal) {
  // The document's whole text goes into the pane; the user's caret and
  // selection come back afterwards.
  const int caret = document ? document->selStart() : 0, selected = document ? document->selLength() : 0;
  if (document) {
    document->setSelStart(0);
    document->setSelLength(-1);
  }
  auto *w = new frmCollectRefs(document, caption, parent);
  if (document) {
    document->setSelStart(caret);
    document->setSelLength(selected);
  }
  if (modal) {
    QPointer<frmCollectRefs> kept(w);
    runModal(*w);
    // A test's driver leaves it open; the program's loop has closed it.
    if (kept && !kept->isVisible()) kept->deleteLater();
    return nullptr;
  }
  w->show();
  return w;
}

void frmCollectRefs::ShowCount(int k) { counts_[k - 1]->setText(QString::number(list(k)->topLevelItemCount())); }

void frmCollectRefs::addRow(int k, const ReferenceItem &item) {
  auto *row = new QTreeWidgetItem(list(k), {item.text, QString::number(item.start), QString::number(item.length)});
  row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
  row->setCheckState(0, Qt::Unchecked);
}

QList<ReferenceItem> frmCollectRefs::rowsOf(int k) const {
  QList<ReferenceItem> rows;
  for (int i = 0; i < list(k)->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *r = list(k)->topLevelItem(i);
    rows << ReferenceItem{r->text(0), r->text(1).toLongLong(), r->text(2).toLongLong()};
  }
  return rows;
}

void frmCollectRefs::colourPane(qint64 start, qint64 length, long fore, long back, bool document) {
  for (TextControl *t : {rtfText, document && document_ ? document_.data() : nullptr}) {
    if (!t) continue;
    t->setSelStart(int(start));
    t->setSelLength(int(length));
    t->setForeColor(fore);
    t->setTextBkColor(back);
    if (t == document_.data()) DocumentHighlighted = 1;
  }
}

bool frmCollectRefs::DocumentMatchesPane(qint64 upTo, bool say) {
  if (!document_) return false;
  const QString pane = rtfText->text(), text = document_->text();
  upTo = std::min<qint64>(StringPositions(pane).index(int(std::min<qint64>(upTo, INT_MAX))), pane.size());
  if (text.size() >= upTo && QStringView(text).left(upTo) == QStringView(pane).left(upTo)) return true;
  if (!say) return false;
  // Offsets of the pane would mark (or fill) other places of a text edited
  // since it was copied: it is left alone, and the user hears so once.
  if (!DocumentChangedSaid) {
    DocumentChangedSaid = true;
    msgBox(QStringLiteral("The text has changed since it was copied into this window.\r\n\r\n"
                          "Finds are marked here only, not in the text."),
           mb::Exclamation);
  }
  return false;
}

void frmCollectRefs::CopyFootnotesToEndnotes() {
  if (FootnotesCopied > 0 || !DividingFound) return;
  QString text = QStringLiteral("\r\n");
  for (int f = rtfText->footnoteNext(0); f > 0; f = rtfText->footnoteNext(f)) {
    text += QString::number(f) + QLatin1Char(' ') + rtfText->footnoteText(f).trimmed() + QStringLiteral("\r\n");
    ++FootnotesCopied;
  }
  if (FootnotesCopied == 0) return;
  // Only at a dividing position found: without one the notes stay where
  // they are.
  const bool intoDocument = setting(kHighlight) == 1 && DocumentMatchesPane(DividingPosition);
  // The copy as it came in takes the notes too, so its offsets stay those
  // of the pane.
  for (TextControl *t : {rtfText, intoDocument ? document_.data() : nullptr, original_}) {
    if (!t) continue;
    t->setSelStart(DividingPosition);
    t->setSelLength(0);
    t->setSelText(text);
  }
  originalText_ = original_->text();
  DividingPosition += StringPositions::length(text);
}

void frmCollectRefs::CollectItemsNow(ScanMode mode) {
  const int firstPlace = rtfText->selStart(), length = rtfText->selLength();
  if (length <= 0) {
    msgBox(QStringLiteral("No text selected yet. Cannot proceed with command."), mb::Exclamation);
    return;
  }
  LastScanMode = int(mode);
  if (!AllChecksRunning && frmCollectParams::ask(LastScanMode, this) != 1) return;
  const int k = mode == ScanMode::Body ? 1 : 2;
  list(k)->clear();
  if (setting(kTimeRange) < 1 || setting(kTimeRange) > 6) G().settings.set(kTimeRange, 2);
  StopRequested = 0;
  cmdStop->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = rtfText->text();
  // The scan counts in the text's string, where a character beyond the
  // BMP is two units; the rows, the marks and the selections count places
  // of the pane, where it is one.
  const StringPositions places(text);
  const qsizetype first = places.index(firstPlace);
  const qsizetype last = places.index(firstPlace + length);
  auto placeOf = [&places](qint64 start, qint64 len) {
    const int at = places.position(start);
    return std::pair<int, int>{at, places.position(start + len) - at};
  };
  const int confirm = setting(kConfirm);
  const bool asks = confirm == 2 || (confirm == 0 && mode == ScanMode::Body) || (confirm == 1 && mode == ScanMode::References);
  const bool highlight = setting(kHighlight) == 1;
  CitationScanHooks hooks;
  hooks.stopRequested = [this] { return StopRequested != 0; };
  // The message loop runs once for every find, so Stop (or Escape) is
  // seen; the pane does not repaint meanwhile.
  // The text's selection follows the finds, where the pane's offsets are
  // still its places.
  const bool follow = DocumentMatchesPane(firstPlace + length, false);
  // Without questions the finds are marked together after the scan, and
  // the text's selection moves on now and then: each selection or mark set
  // one at a time lays the text out up to it, which on a long text costs
  // more than the scan.
  QList<std::pair<int, int>> finds;
  qint64 lastStart = -1, lastLength = 0;
  int seen = 0;
  hooks.found = [&](qint64 index, qint64 units) {
    QCoreApplication::processEvents();
    const auto [start, len] = placeOf(index, units);
    lastStart = start;
    lastLength = len;
    if (follow && document_ && (asks || ++seen % 500 == 0)) {
      document_->setSelStart(int(start));
      document_->setSelLength(int(len));
    }
    if (mode != ScanMode::Body) return;
    if (asks) colourPane(start, len, refsColours().first, refsColours().second, false);
    else finds.append({int(start), int(len)});
  };
  if (asks)
    hooks.confirm = [&](qint64 start, qint64 len) {
      RefsState().EditReferenceTarget = 0;
      frmEditReference w(nullptr, this);
      w.appendContext(QStringLiteral("\n... ") + text.mid(std::max<qint64>(0, start - 97), std::min<qint64>(97, start)), false);
      w.appendContext(text.mid(start, len).trimmed(), true);
      w.appendContext(text.mid(start + len, 96) + QStringLiteral(" ..."), false);
      w.Text1->setText(text.mid(start, len));
      QApplication::restoreOverrideCursor();
      const int answer = frmEditReference::ask(w);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      if (answer == -1) return FindAnswer::Cancel;
      if (answer == 0) {
        const auto [at, count] = placeOf(start, len);
        RestoreColours({{at, count}}, false);
        return FindAnswer::Reject;
      }
      return FindAnswer::Accept;
    };
  Scanning = 1;
  rtfText->setUpdatesEnabled(false);
  CitationScanResult r = CollectItems(text, {mode, setting(kTimeRange), first, last - first}, hooks);
  for (ReferenceItem &item : r.items) std::tie(item.start, item.length) = placeOf(item.start, item.length);
  rtfText->setUpdatesEnabled(true);
  Scanning = 0;
  qint64 reach = 0;
  for (const ReferenceItem &item : r.items) reach = std::max(reach, item.start + item.length);
  rtfText->colourRanges(finds, refsColours().first, refsColours().second);
  if (follow && document_ && lastStart >= 0) {
    document_->setSelStart(int(lastStart));
    document_->setSelLength(int(lastLength));
  }
  const bool inDocument = mode == ScanMode::Body && highlight && !r.items.isEmpty() && DocumentMatchesPane(reach);
  QList<std::pair<int, int>> marked;
  for (const ReferenceItem &item : r.items) {
    addRow(k, item);
    marked.append({int(item.start), int(item.length)});
  }
  if (inDocument && document_) {
    document_->colourRanges(marked, refsColours().first, refsColours().second);
    DocumentHighlighted = 1;
  }
  ShowCount(k);
  QApplication::restoreOverrideCursor();
  cmdStop->hide();
  if (r.cancelled) return;
  rtfText->setSelStart(0);
  rtfText->setSelLength(0);
  if (mode == ScanMode::References) lvReferenceItems->setFocus();
  else rtfText->setFocus();
}

void frmCollectRefs::mnuCollectBodyRefs_Click() {
  if (Scanning) return;
  CopyFootnotesToEndnotes();
  rtfText->setSelStart(0);
  rtfText->setSelLength(DividingPosition);
  CollectItemsNow(ScanMode::Body);
}

void frmCollectRefs::mnuCollectRefs_Click() {
  if (Scanning) return;
  CollectItemsNow(ScanMode::References);
}

void frmCollectRefs::CompareReferenceLists() {
  if (Scanning) return;
  // Lists [3] and [4] answer to lists [1] and [2] as they stand: with
  // either empty, no answer of an earlier comparison stays in them (nor in
  // the summary of all checks), and with no entries every citation is
  // missing.
  const bool noCitations = lvRefsInText->topLevelItemCount() == 0, noEntries = lvReferenceItems->topLevelItemCount() == 0;
  if (noCitations || noEntries) {
    msgBox(noCitations ? QStringLiteral("Text references list is empty.") : QStringLiteral("References list is empty."),
           mb::Exclamation);
    lvMissingRefs->clear();
    lvSuperfluousRefs->clear();
    if (!noCitations)
      for (const ReferenceItem &i : rowsOf(1)) addRow(3, i);
    ShowCount(3);
    ShowCount(4);
    return;
  }
  const QList<ReferenceItem> entries = rowsOf(2);
  const ComparisonResult r = vh::scribe::CompareReferenceLists(rowsOf(1), entries);
  lvMissingRefs->clear();
  lvSuperfluousRefs->clear();
  for (const ReferenceItem &i : r.missing) addRow(3, i);
  for (const ReferenceItem &i : r.superfluous) addRow(4, i);
  qint64 reach = 0;
  for (int row : r.colouredEntries) reach = std::max(reach, entries[row].start + entries[row].length);
  const bool highlight = setting(kHighlight) == 1 && !r.colouredEntries.isEmpty() && DocumentMatchesPane(reach);
  QList<std::pair<int, int>> superfluous;
  for (int row : r.colouredEntries) superfluous.append({int(entries[row].start), int(entries[row].length)});
  rtfText->colourRanges(superfluous, superfluousColours().first, superfluousColours().second);
  if (highlight && document_ && !superfluous.isEmpty()) {
    document_->colourRanges(superfluous, superfluousColours().first, superfluousColours().second);
    DocumentHighlighted = 1;
  }
  QList<std::pair<qint64, qint64>> rescued;
  for (int row : r.rescuedEntries) rescued << std::pair{entries[row].start, entries[row].length};
  RestoreColours(rescued, highlight);
  ShowCount(3);
  ShowCount(4);
}

void frmCollectRefs::mnuAllChecks_Click() {
  if (Scanning) return;
  const QString dividing = settingText(kDividing);
  if (dividing.isEmpty()) {
    msgBox(QStringLiteral("Enter dividing string."), mb::Exclamation);
    return;
  }
  const QString paneText = rtfText->text();
  const qsizetype found = FindDividingString(paneText, dividing);
  if (found < 0) {
    msgBox(QStringLiteral("No find for this dividing string: \r\n\r\n\"") + dividing + QLatin1Char('"'), mb::Exclamation);
    return;
  }
  DividingPosition = std::max(0, StringPositions(paneText).position(found) - 1);
  DividingFound = true;
  rtfText->setSelStart(DividingPosition);
  rtfText->setSelLength(0);
  ScrollToCharPosition(rtfText, DividingPosition, 0);
  if (msgBox(QStringLiteral("Is the cursor positioned between the body of the text\r\nand the references section?\r\n\r\n"
                            "Choose YES to continue; NO to cancel."),
             mb::YesNo + mb::Question) != mb::Yes)
    return;
  AllChecksRunning = 1;
  const int p = DividingPosition;
  mnuCollectBodyRefs_Click();
  const int from = p + (DividingPosition - p);  // the dividing position, after any notes put there
  rtfText->setSelStart(from);
  rtfText->setSelLength(rtfText->textLength() - from);
  mnuCollectRefs_Click();
  rtfText->setSelStart(0);
  rtfText->setSelLength(0);
  CompareReferenceLists();
  const QString summary = QStringLiteral("References in body of text:   ") + lblRefsInText->text() +
                          QStringLiteral("\r\n\r\nItems in References section:   ") + lblReferences->text() +
                          QStringLiteral("\r\n\r\nMissing references:   ") + lblMissingRefs->text() +
                          QStringLiteral("\r\n\r\nSuperfluous references:   ") + lblSuperfluousRefs->text() +
                          QStringLiteral("\r\n\r\nN.B.: For processing, [ ") + QString::number(FootnotesCopied) +
                          QStringLiteral(" ] footnotes were converted to endnotes in the text window.");
  frmVeryShortText::showModal(summary, this);
  AllChecksRunning = 0;
  lvMissingRefs->setFocus();
}

void frmCollectRefs::mnuStrForAllcheck_Click() {
  if (Scanning) return;
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Dividing string for All Checks; use \\n for new line"), QString(), settingText(kDividing));
  if (answer && !answer->isEmpty()) G().settings.set(kDividing, *answer);
}

void frmCollectRefs::EditRow(int k) {
  if (Scanning) return;
  QTreeWidget *lv = list(k);
  QTreeWidgetItem *row = lv->currentItem();
  if (!row) return;
  RefsState().EditReferenceTarget = k;
  frmEditReference w(lv, this);
  if (k <= 2) {
    const QString text = rtfText->text();
    // The row counts places of the pane; its string counts a character
    // beyond the BMP twice.
    const StringPositions places(text);
    const int at = std::max(0, row->text(1).toInt()), count = std::max(0, row->text(2).toInt());
    const qint64 s = places.index(at), l = places.index(at + count) - s;
    w.appendContext(QStringLiteral("\n... ") + text.mid(std::max<qint64>(0, s - 97), std::min<qint64>(97, s)), false);
    w.appendContext(text.mid(s, k == 1 ? l : std::max<qint64>(0, l - 1)), true);
    w.appendContext(text.mid(s + l, 96) + QStringLiteral(" ..."), false);
    w.Text1->setText(text.mid(std::max<qint64>(0, s - 1), l + (s > 0 ? 1 : 0)).trimmed());
  }
  frmEditReference::ask(w);
}

void frmCollectRefs::NewRow(int k) {
  if (Scanning) return;
  addRow(k, ReferenceItem{});
  QTreeWidget *lv = list(k);
  QTreeWidgetItem *row = lv->topLevelItem(lv->topLevelItemCount() - 1);
  lv->clearSelection();
  lv->setCurrentItem(row);
  lv->scrollToItem(row);
  ShowCount(k);
  RefsState().EditReferenceTarget = k;
  frmEditReference w(lv, this);
  frmEditReference::ask(w);
}

void frmCollectRefs::DuplicateRow(int k) {
  if (Scanning) return;
  QTreeWidget *lv = list(k);
  QTreeWidgetItem *row = lv->currentItem();
  if (!row) return;
  const QString text = row->text(0);
  addRow(k, ReferenceItem{text, row->text(1).toLongLong(), row->text(2).toLongLong()});
  ShowCount(k);
  if (msgBox(QStringLiteral("Edit this duplicate now?\r\n\r\n\"") + text + QLatin1Char('"'), mb::YesNo + mb::Question) ==
      mb::Yes)
    EditRow(k);
}

void frmCollectRefs::SearchIn(int k) {
  if (Scanning) return;
  RefsState().FindInRefsTarget = k;
  QTreeWidget *lv = list(k);
  RefsState().FindInRefsStart = lv->currentItem() ? lv->indexOfTopLevelItem(lv->currentItem()) + 1 : 1;
  RefsState().FindInRefsLeft = lv->mapTo(this, QPoint()).x();
  frmFindTextInRefs::showModal(this);
}

void frmCollectRefs::FindGridItemInText() {
  if (Scanning) return;
  RefsState().FindInRefsTarget = 5;
  QTreeWidget *lv = list(FocusedList);
  if (lv->currentItem()) RefsState().LastRefsFindString = lv->currentItem()->text(0);
  frmFindTextInRefs::showModal(this);
}

bool frmCollectRefs::eventFilter(QObject *watched, QEvent *event) {
  // The main window's menu keys hold for the whole program; a key of this
  // window's own menus is its own while it is in front, or Qt would find
  // both and run neither.
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto *widget = qobject_cast<QWidget *>(watched);
    // A list's and the pane's own keys come before the menus' (Ctrl+A,
    // F3, Delete there are theirs).
    if (widget && widget->window() == this) {
      auto *k = static_cast<QKeyEvent *>(event);
      const bool press = event->type() == QEvent::KeyPress;
      for (int n = 1; n <= 4; ++n)
        if (watched == list(n) && listKey(n, k, press)) {
          event->accept();
          return true;
        }
      if (watched == rtfText->editor() && paneKey(k, press)) {
        event->accept();
        return true;
      }
    }
    if (widget && widget->window() == this) {
      auto *k = static_cast<QKeyEvent *>(event);
      if (QAction *a = actionForKey(actions(), k, true)) {
        event->accept();
        if (event->type() == QEvent::KeyPress) a->trigger();
        return true;
      }
    }
  }
  if (event->type() == QEvent::FocusIn)
    for (int k = 1; k <= 4; ++k)
      if (watched == list(k)) FocusedList = k;
  return QDialog::eventFilter(watched, event);
}

void frmCollectRefs::LayoutLists() {
  for (QTreeWidget *lv : lists_) lv->setColumnWidth(0, std::max(40, lv->width() - twipsToPixels(120)));
}

void frmCollectRefs::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  LayoutLists();
}

void frmCollectRefs::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (FirstActivation) {
    FirstActivation = 0;
    // The splitter where it stood last time, 40 pixels inside the window.
    const int at = setting(kSplitter);
    const int total = split_->height();
    if (at >= 40 && at <= total - 40) split_->setSizes({at, total - at});
    rtfText->setFocus();
  }
  LayoutLists();
}

void frmCollectRefs::reject() {
  // Escape stops a scan; otherwise it closes as the close box does.
  if (Scanning) {
    StopRequested = 1;
    return;
  }
  close();
}

void frmCollectRefs::closeEvent(QCloseEvent *event) {
  if (Scanning) {
    StopRequested = 1;
    event->ignore();
    return;
  }
  const bool leave =
      msgBox(QStringLiteral("Exit \"Check references\" level?"), mb::YesNo + mb::Question + mb::DefaultButton2) == mb::Yes;
  // The place and the zoom are kept whatever the answer.
  G().settings.set(kPaneZoom, rtfText->zoomFactor());
  G().settings.set(kPlaceLeft, pixelsToTwips(x()));
  G().settings.set(kPlaceTop, pixelsToTwips(y()));
  G().settings.set(kPlaceWidth, pixelsToTwips(width()));
  G().settings.set(kPlaceHeight, pixelsToTwips(height()));
  if (!leave) {
    event->ignore();
    return;
  }
  StopRequested = 1;
  Host::current().setValue(QStringLiteral("CallerCode"), 0);
  // Accepted here: QDialog's own handler would reject(), which is close()
  // again, and a close inside a close leaves the window open.
  event->accept();
}

}  // namespace vh::scribe

#include "moc_reference_check_window.cpp"
