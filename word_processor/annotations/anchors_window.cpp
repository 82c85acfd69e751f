#include "word_processor/annotations/anchors_window.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QHideEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "word_processor/annotations/anchor_dialogs.h"
#include "word_processor/annotations/anchor_fields.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/structure/find_in_tree_window.h"

namespace vh::scribe {

namespace {
constexpr long kMarkerRed = 255;
constexpr int kAnchorsMinWidthTwips = 8600, kAnchorsMinHeightTwips = 6000;
constexpr int kAnchorsSplitterLine = 839;
// The splitter keeps this many pixels from either side.
constexpr int kAnchorsSplitterMargin = 40;

}  // namespace

frmAnchorTargot::frmAnchorTargot(TextControl *document, QWidget *parent) : QDialog(parent), doc_(document) {
  setObjectName(QStringLiteral("frmAnchorTargot"));
  setWindowTitle(QStringLiteral("Anchors and Targets"));
  resize(900, 560);
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  QMenu *list = menuBar->addMenu(QStringLiteral("&List"));
  QMenu *text = menuBar->addMenu(QStringLiteral("&Text"));
  auto na = [] { ShowOptionUnavailable(); };
  windowMenuCommand(this, file, "mnuRefresh", QStringLiteral("Refresh field &list"), QStringLiteral("F4"), [this] {
    FillFieldList();
    ShowNewAnchorNumber();
  });
  windowMenuCommand(this, file, "mnuGotoField", QStringLiteral("Goto &field"), QStringLiteral("F5"), [this] { GotoField(); });
  windowMenuCommand(this, file, "mnuHelp", QStringLiteral("&Help"), QStringLiteral("F1"),
                [this] { ShowHelpFile(QStringLiteral("VH_AnchorsAndTargets.rtf"), this); });
  windowMenuCommand(this, file, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { close(); });
  windowMenuCommand(this, list, "mnuEditContents", QStringLiteral("Edit contents"), QStringLiteral("F8"),
                    [this] { EditContents(); });
  windowMenuCommand(this, list, "mnuSelectAll", QStringLiteral("&Select all"), QStringLiteral("Ctrl+A"), [this] {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
  });
  windowMenuCommand(this, list, "mnuDeselectAll", QStringLiteral("&Deslect all"), QStringLiteral("Ctrl+D"),
                    [this] { DeselectAll(); });
  windowMenuCommand(this, list, "mnuClip", QStringLiteral("C&lip selected items"), QStringLiteral("Ctrl+L"),
                    [this] { ClipSelectedItems(); });
  windowMenuCommand(this, list, "mnuDelete", QStringLiteral("&Delete checked items"), QStringLiteral("Shift+Del"),
                [this] { DeleteCheckedItems(); });
  windowMenuCommand(this, list, "mnuReformat", QStringLiteral("Refor&mat"), QStringLiteral("F9"), [this] { Reformat(); });
  windowMenuCommand(this, list, "mnuRenumber", QStringLiteral("&Renumber fields"), QStringLiteral("Ctrl+R"), [this] { Renumber(); });
  windowMenuCommand(this, list, "mnuCheck", QStringLiteral("Chec&k for consistency"), QStringLiteral("Ctrl+K"),
                [this] { CheckConsistency(); });
  windowMenuCommand(this, text, "mnuNew", QStringLiteral("&New Anchor/Target"), QStringLiteral("Ctrl+N"), [this] { NewAnchorTarget(); });
  windowMenuCommand(this, text, "mnuInsert", QStringLiteral("&Insert target    ( Insert )"), QString(), [this] { SetTargetPosition(); });
  windowMenuCommand(this, text, "mnuFind", QStringLiteral("&Find string    ( Ctrl-Shift-F )"), QStringLiteral("Ctrl+F"),
                    [this] { FindStringInText(); })
      ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+F")), QKeySequence(QStringLiteral("Ctrl+Shift+F"))});
  windowMenuCommand(this, text, "mnuControlChars", QStringLiteral("&Control characters"), QStringLiteral("Ctrl+F3"),
                [this] { TXTextControl1->setControlChars(!TXTextControl1->controlChars()); });
  windowMenuCommand(this, text, "mnuCentreWindow", QStringLiteral("Centre &window"), QStringLiteral("Ctrl+Shift+F2"),
                    [this] { CentreWindow(); });
  Q_UNUSED(na);

  auto *labels = new QHBoxLayout;
  lbl1 = new QLabel(QStringLiteral("New Anchor:"), this);
  lbl2 = new QLabel(this);
  lbl3 = new QLabel(QStringLiteral("Section:"), this);
  lbl4 = new QLabel(this);
  lbl2->setObjectName(QStringLiteral("lbl2"));
  lbl4->setObjectName(QStringLiteral("lbl4"));
  for (QLabel *l : {lbl1, lbl2, lbl3, lbl4}) labels->addWidget(l);
  labels->addStretch();
  labels->addWidget(new QLabel(QStringLiteral("Manage fields in sections"), this));
  cmdManage = new QPushButton(this);
  cmdManage->setObjectName(QStringLiteral("cmdManage"));
  labels->addWidget(cmdManage);
  layout->addLayout(labels);
  split_ = new QSplitter(this);
  QSplitter *split = split_;
  ListView1 = new QTreeWidget(split);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Text"), QStringLiteral("Contents"), QStringLiteral("Location")});
  auto *previewPane = new QWidget(split);
  auto *previewLayout = new QVBoxLayout(previewPane);
  previewLayout->setContentsMargins(0, 0, 0, 0);
  auto *strip = new QHBoxLayout;
  auto value = [this, strip](const QString &caption, const char *name) {
    strip->addWidget(new QLabel(caption, this));
    auto *l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setMinimumWidth(48);
    strip->addWidget(l);
    return l;
  };
  lblFieldNumber = value(QStringLiteral("No."), "lblFieldNumber");
  lblFieldStart = value(QStringLiteral("Field Start"), "lblFieldStart");
  lblFieldEnd = value(QStringLiteral("Field End"), "lblFieldEnd");
  lblFieldLength = value(QStringLiteral("Length"), "lblFieldLength");
  strip->addStretch(1);
  previewLayout->addLayout(strip);
  TXTextControl1 = new TextControl(previewPane);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  previewLayout->addWidget(TXTextControl1, 1);
  // The preview's own line, column, section and page, as the text's window
  // shows them for the text.
  TXStatusBar1 = new TextStatusBar(previewPane);
  TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
  TXStatusBar1->setCaptions(QStringLiteral("Line: "), QStringLiteral("Col: "), QStringLiteral("Section: "),
                            QStringLiteral("Page: "));
  TXStatusBar1->setFont(QFont(QStringLiteral("Segoe UI"), 10));
  for (QLabel *other : {TXStatusBar1->lblZoom, TXStatusBar1->lblLength}) other->hide();
  TXStatusBar1->setTextControl(TXTextControl1);
  previewLayout->addWidget(TXStatusBar1);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto *edit = new QGridLayout(Frame1);
  edit->addWidget(new QLabel(QStringLiteral("Text of field:"), Frame1), 0, 0);
  txtText = new QLineEdit(Frame1);
  txtText->setObjectName(QStringLiteral("txtText"));
  edit->addWidget(txtText, 0, 1);
  edit->addWidget(new QLabel(QStringLiteral("Contents of field:"), Frame1), 1, 0);
  txtContents = new QLineEdit(Frame1);
  txtContents->setObjectName(QStringLiteral("txtContents"));
  edit->addWidget(txtContents, 1, 1);
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), Frame1);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdReject = new QPushButton(QStringLiteral("&Reject"), Frame1);
  cmdReject->setObjectName(QStringLiteral("cmdReject"));
  for (QPushButton *b : {cmdAccept, cmdReject}) b->setAutoDefault(false);
  edit->addWidget(cmdAccept, 0, 2);
  edit->addWidget(cmdReject, 1, 2);
  layout->addWidget(Frame1);
  Frame1->hide();
  connect(cmdAccept, &QPushButton::clicked, this, [this] { AcceptEdit(); });
  connect(cmdReject, &QPushButton::clicked, this, [this] { RejectEdit(); });
  for (QLineEdit *box : {txtText, txtContents}) box->installEventFilter(this);
  // Two rows, so every caption shows whole at the window's least width.
  auto *buttons = new QGridLayout;
  int placed = 0;
  auto button = [this, buttons, &placed](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    buttons->addWidget(b, placed / 7, placed % 7);
    ++placed;
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  cmdNew = button("cmdNew", QStringLiteral("New"), [this] { NewAnchorTarget(); });
  cmdInsert = button("cmdInsert", QStringLiteral("Target"), [this] { SetTargetPosition(); });
  cmdDelete = button("cmdDelete", QStringLiteral("Delete"), [this] { DeleteCheckedItems(); });
  cmdRenumber = button("cmdRenumber", QStringLiteral("Renumber"), [this] { Renumber(); });
  cmdCheck = button("cmdCheck", QStringLiteral("Check"), [this] { CheckConsistency(); });
  cmdRefresh = button("cmdRefresh", QStringLiteral("Refresh"), [this] {
    FillFieldList();
    ShowNewAnchorNumber();
  });
  cmdTarget = button("cmdTarget", QStringLiteral("Goto"), [this] { GotoField(); });
  cmdEditContents = button("cmdEditContents", QStringLiteral("Edit"), [this] { EditContents(); });
  cmdClip = button("cmdClip", QStringLiteral("Clip"), [this] { ClipSelectedItems(); });
  cmdFind = button("cmdFind", QStringLiteral("Find"), [this] { FindStringInText(); });
  cmdCentreWindow = button("cmdCentreWindow", QStringLiteral("Centre"), [this] { CentreWindow(); });
  cmdHelp = button("cmdHelp", QStringLiteral("Help"),
                   [this] { ShowHelpFile(QStringLiteral("VH_AnchorsAndTargets.rtf"), this); });
  cmdExit = button("cmdExit", QStringLiteral("Exit"), [this] { close(); });
  layout->addLayout(buttons);
  auto manageCaption = [this] {
    cmdManage->setText(G().settings.number(line::ManageFieldsInSections) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
  };
  manageCaption();
  connect(cmdManage, &QPushButton::clicked, this, [this, manageCaption] {
    G().settings.set(line::ManageFieldsInSections, G().settings.number(line::ManageFieldsInSections) == 1 ? 0 : 1);
    manageCaption();
    ShowNewAnchorNumber();
  });
  TXTextControl1->editor()->installEventFilter(this);
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { GotoField(); });
  // The preview's copy gives its fields identifiers of its own: the k-th
  // field there is the text's k-th.
  auto fromPreview = [this](int previewId) {
    int k = 0;
    for (int id = TXTextControl1->fieldNext(0); id; id = TXTextControl1->fieldNext(id), ++k)
      if (id == previewId) break;
    return k < ListView1->topLevelItemCount() ? rowFieldId(k) : 0;
  };
  connect(TXTextControl1, &TextControl::FieldClicked, this, [this, fromPreview](int id) { ShowFieldDetails(fromPreview(id)); });
  connect(TXTextControl1, &TextControl::FieldEntered, this, [this, fromPreview](int id) { ShowFieldDetails(fromPreview(id)); });
  connect(TXTextControl1, &TextControl::FieldLeft, this, [this](int) { clearFieldDetails(); });

  // The preview: the whole text with the anchor position marked.
  if (doc_) {
    doc_->setSelLength(0);
    AnchorPosition = doc_->selStart();
    anchorPlace_ = doc_->placeAt(AnchorPosition);
    fillPreview();
    TXTextControl1->setSelStart(AnchorPosition + 3);
  }
  FillFieldList();
  ShowNewAnchorNumber();
  annotationValues().AnchorsWindowOpen = true;
  ApplyWindowStyle(this);

  // The place and the splitter of the last time.
  setMinimumSize(twipsToPixels(kAnchorsMinWidthTwips), twipsToPixels(kAnchorsMinHeightTwips));
  const ScribeSettings &st = G().settings;
  const TwipsRect kept{int(st.number(line::AnchorsLeft)), int(st.number(line::AnchorsTop)),
                       int(st.number(line::AnchorsWidth)), int(st.number(line::AnchorsHeight))};
  QWidget *main = Host::current().mainWindow();
  if (kept.width > 0 && kept.height > 0)
    restoreWindowPlacement(this, kept, main);
  else
    FitFormIntoWorkArea(main, this);
  // The list keeps its width as the window grows: the preview takes the rest.
  if (const int splitAt = int(st.number(kAnchorsSplitterLine)); splitAt > 0) {
    const int room = std::max(width() - kAnchorsSplitterMargin, kAnchorsSplitterMargin);
    const int at = std::clamp(splitAt, kAnchorsSplitterMargin, room);
    split_->setSizes({at, std::max(width() - at, kAnchorsSplitterMargin)});
  }
  // Insert chooses the target in the preview: it has the focus, the caret in view.
  TXTextControl1->setFocus();
  TXTextControl1->editor()->ensureCursorVisible();
}

void frmAnchorTargot::hideEvent(QHideEvent *event) {
  // However the window goes (Exit, Goto field, Esc, the close box).
  const TwipsRect place = placementOf(this);
  ScribeSettings &st = G().settings;
  st.set(line::AnchorsLeft, place.left);
  st.set(line::AnchorsTop, place.top);
  st.set(line::AnchorsWidth, place.width);
  st.set(line::AnchorsHeight, place.height);
  if (!split_->sizes().isEmpty()) st.set(kAnchorsSplitterLine, split_->sizes().constFirst());
  QDialog::hideEvent(event);
}

frmAnchorTargot::~frmAnchorTargot() { annotationValues().AnchorsWindowOpen = false; }

void frmAnchorTargot::fillPreview() {
  TextControl *p = TXTextControl1;
  const int caret = doc_->selStart(), length = doc_->selLength();
  doc_->setSelLength(0);
  p->setText(QString());
  p->setRtfSelText(doc_->rtfSelText());
  doc_->setSelStart(caret);
  doc_->setSelLength(length);
  p->setSelStart(AnchorPosition);
  p->setForeColor(kMarkerRed);
  p->setSelText(QStringLiteral("***"));
  targetMark_ = -1;
  if (TargetPosition >= 0) {
    // Behind the anchor's marker when the target follows the anchor.
    targetMark_ = TargetPosition > AnchorPosition ? TargetPosition + 3 : TargetPosition;
    p->setSelStart(targetMark_);
    p->setForeColor(kMarkerRed);
    p->setSelText(QStringLiteral("###"));
  }
  p->setDataChanged(false);
}

void frmAnchorTargot::textChanged() {
  if (!doc_) return;
  const int previewCaret = TXTextControl1->selStart();
  AnchorPosition = std::max(doc_->placeOf(anchorPlace_), 0);
  if (TargetPosition >= 0) TargetPosition = std::max(doc_->placeOf(targetPlace_), 0);
  fillPreview();
  TXTextControl1->setSelStart(std::min(previewCaret, TXTextControl1->textLength()));
  clearFieldDetails();
  ShowNewAnchorNumber();
}

void frmAnchorTargot::showModal(TextControl *document, QWidget *parent) {
  frmAnchorTargot w(document, parent);
  runModal(w);
}

// The find window over the preview's text, with the new note's number and
// the section in its frame.
void frmAnchorTargot::FindStringInText() {
  findInTreeState().FindInTreeMode = kFindInTreeAnchorText;
  frmFindTextInTree::showModal(nullptr, TXTextControl1, this, lbl2->text(), lbl4->text());
  findInTreeState().FindInTreeMode = kFindInTreeHeadings;
  if (Host::current().DialogResult != 1) ListView1->setFocus();
}

int frmAnchorTargot::currentSection() const {
  return G().settings.number(line::ManageFieldsInSections) == 1 ? std::max(annotationValues().CurrentSection, 1) : 1;
}

void frmAnchorTargot::FillFieldList() {
  ListView1->clear();
  if (!doc_) return;
  int row = 0;
  for (int id = doc_->fieldNext(0); id; id = doc_->fieldNext(id)) {
    doc_->setFieldCurrent(id);
    auto *item = new QTreeWidgetItem(ListView1);
    // The field's identifier: the commands of the row find its field by it.
    item->setText(0, QString::number(id));
    ++row;
    item->setText(1, doc_->fieldText());
    item->setText(2, doc_->fieldType() == 0 ? doc_->fieldData() : doc_->fieldTypeData());
    item->setText(3, QString::number(doc_->fieldStart()));
    item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(row)));
    item->setCheckState(0, Qt::Unchecked);
  }
}

void frmAnchorTargot::ShowNewAnchorNumber() {
  const bool managed = G().settings.number(line::ManageFieldsInSections) == 1;
  lbl2->setText(QLatin1Char(' ') + QString::number(doc_ ? NextAnchorNumber(doc_, AnchorPosition, currentSection(), managed) : 1));
  lbl4->setText(QLatin1Char(' ') + QString::number(currentSection()));
}

void frmAnchorTargot::SetTargetPosition() {
  TextControl *p = TXTextControl1;
  if (const int field = p->fieldAtInputPos()) {
    p->setFieldCurrent(field);
    p->setSelStart(p->fieldStart() - 1);
    p->setSelLength(int(p->fieldText().size()));
    p->setTextBkColor(kMarkerRed);
    WarnCursorInField();
    return;
  }
  const int caret = p->selStart();
  if (G().settings.number(line::ManageFieldsInSections) == 1) {
    const int section = std::max(p->sectionAtInputPos(), 1);
    if (section != currentSection()) {
      msgBox(QStringLiteral("Cursor not in current section ( ") + QString::number(section) +
                 QStringLiteral(" ).\r\nMove cursor to within this section or\r\ndelete all section breaks in text."),
             mb::OkOnly | mb::Exclamation);
      return;
    }
  }
  // One target at a time: the mark of an earlier choice goes first.
  int at = caret;
  if (targetMark_ >= 0) {
    p->setSelStart(targetMark_);
    p->setSelLength(3);
    p->setSelText(QString());
    if (at >= targetMark_ + 3)
      at -= 3;
    else if (at > targetMark_)
      at = targetMark_;
    targetMark_ = -1;
  }
  // Neither marker is in the text itself: the "***" before the caret
  // counts only for a target after it.
  const int anchorMark = AnchorPosition;
  TargetPosition = at >= anchorMark + 3 ? at - 3 : std::min(at, anchorMark);
  if (doc_) targetPlace_ = doc_->placeAt(TargetPosition);
  p->setSelStart(at);
  p->setSelLength(0);
  p->setForeColor(kMarkerRed);
  p->setSelText(QStringLiteral("###"));
  targetMark_ = at;
  p->setSelStart(at);
}

void frmAnchorTargot::NewAnchorTarget() {
  if (!doc_) return;
  if (TargetPosition == -1) {
    msgBox(QStringLiteral("Target position has not yet been set."), mb::OkOnly | mb::Exclamation);
    return;
  }
  frmEnterAnchorTarget::showModal(this);
  const AnchorSettings settings = AnchorSettings::fromSettings();
  if (DialogStatus() != 1 || settings.anchorTemplate.isEmpty() || settings.targetTemplate.isEmpty()) {
    close();
    return;
  }
  // Without "#" the pair still gets its number, in its tags only.
  const int number = NextAnchorNumber(doc_, AnchorPosition, currentSection(), settings.manageSections);
  QString anchorText = settings.anchorTemplate, targetText = settings.targetTemplate;
  if (anchorText.contains(QLatin1Char('#'))) {
    anchorText.replace(anchorText.indexOf(QLatin1Char('#')), 1, QString::number(number));
    if (targetText.contains(QLatin1Char('#'))) targetText.replace(targetText.indexOf(QLatin1Char('#')), 1, QString::number(number));
  }
  const int result = InsertAnchorPair(doc_, AnchorPosition, TargetPosition, number, anchorText, targetText, settings);
  if (result != 0) return;
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
  close();
}

int frmAnchorTargot::DeleteCheckedFields(int count) {
  SetDialogStatus(count);
  frmFieldDelete::showModal(count, this);
  return DialogStatus();
}

void frmAnchorTargot::DeleteCheckedItems() {
  if (!doc_) return;
  QList<QTreeWidgetItem *> checked;
  int targets = 0;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (item->checkState(0) != Qt::Checked) continue;
    checked << item;
    if (item->text(2).startsWith(QLatin1String("TX-"))) ++targets;
  }
  if (targets > 0) {
    msgBox(QStringLiteral("You ticked ") + QString::number(targets) +
               QStringLiteral(" Target rows (with TX-).\r\n\r\nPlease remove and only tick Anchor rows (with AX-)."),
           mb::OkOnly | mb::Exclamation);
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
      if (ListView1->topLevelItem(i)->text(2).startsWith(QLatin1String("TX-")))
        ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    return;
  }
  if (checked.isEmpty()) {
    msgBox(QStringLiteral("No ticks in checkboxes (items selected)."), mb::OkOnly | mb::Information);
    return;
  }
  if (DeleteCheckedFields(int(checked.size())) != 6) return;
  QList<AnchorRow> rows;
  for (QTreeWidgetItem *item : checked) rows << AnchorRow{item->text(1), item->text(2), item->text(0).toInt()};
  const ScribeSettings &s = G().settings;
  doc_->setUpdatesEnabled(false);
  const int back = DeleteAnchorsWithTargets(doc_, rows, s.number(line::RemoveFieldLabel) == 1,
                                            s.number(line::EnterDeletionMarker) == 1);
  for (qsizetype i = checked.size() - 1; i >= 0; --i) delete checked[i];
  if (back >= 0) doc_->setSelStart(back);
  doc_->setSelLength(0);
  doc_->setUpdatesEnabled(true);
  doc_->setDataChanged(true);
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
  RenumberAnchorFields(doc_, 1);
  FillFieldList();
  textChanged();
}

void frmAnchorTargot::Reformat() {
  if (!doc_) return;
  annotationValues().ReformatFlag = 0;
  frmEnterAnchorTarget::showModal(this);
  if (annotationValues().ReformatFlag == 1) {
    ReformatAnchors(doc_, AnchorSettings::fromSettings());
    FillFieldList();
    textChanged();
  }
  annotationValues().ReformatFlag = 0;
}

void frmAnchorTargot::Renumber() {
  if (!doc_) return;
  if (RenumberAnchorFields(doc_, 1) > 0) {
    if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
    textChanged();
  }
  FillFieldList();
}

void frmAnchorTargot::CheckConsistency() {
  if (!doc_) return;
  QString which, margin;
  const int hit = CheckAnchorConsistency(doc_, &which, &margin);
  if (hit == -1) {
    msgBox(QStringLiteral("No field marker inconsistencies found."), mb::OkOnly | mb::Information);
  } else if (hit >= 0) {
    msgBox(which + QStringLiteral(" margin  \"") + margin + QStringLiteral("\"  found outside a field."), mb::OkOnly | mb::Exclamation);
    doc_->setSelStart(hit);
    ScrollToCharPosition(doc_, hit, 0);
    close();
  }
}

bool frmAnchorTargot::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == txtText || watched == txtContents) && event->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent *>(event)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return AcceptEdit(), true;
    if (k == Qt::Key_Escape) return RejectEdit(), true;
  }
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers m = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && m == Qt::NoModifier) {
      if (QTreeWidgetItem *item = ListView1->currentItem()) ShowFieldDetails(item->text(0).toInt());
      return true;
    }
    if (enter && m == Qt::ControlModifier) return GotoField(), true;
    if (key->key() == Qt::Key_F2 && m == Qt::NoModifier) return EditContents(), true;
    if (m == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() == Qt::Key_U) return MoveFieldEntry(1), true;
    if (m == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() == Qt::Key_D) return MoveFieldEntry(0), true;
  }
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier))
      if (QTreeWidgetItem *item = ListView1->itemAt(mouse->position().toPoint())) ShowFieldDetails(item->text(0).toInt());
  }
  if (watched == TXTextControl1->editor() && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
      SetTargetPosition();
      return true;
    }
    if (key->key() == Qt::Key_F12 && key->modifiers() == Qt::NoModifier) {
      SetTargetPosition();
      NewAnchorTarget();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int frmAnchorTargot::rowFieldId(int row) const {
  QTreeWidgetItem *item = ListView1->topLevelItem(row);
  return item ? item->text(0).toInt() : 0;
}

void frmAnchorTargot::clearFieldDetails() {
  for (QLabel *l : {lblFieldNumber, lblFieldStart, lblFieldEnd, lblFieldLength}) l->clear();
  TXTextControl1->setToolTip(QString());
}

void frmAnchorTargot::ShowFieldDetails(int fieldId) {
  TextControl *p = TXTextControl1;
  if (fieldId <= 0) return;
  int row = 0;
  while (row < ListView1->topLevelItemCount() && rowFieldId(row) != fieldId) ++row;
  if (row == ListView1->topLevelItemCount()) return;
  int previewId = p->fieldNext(0);
  for (int k = 0; k < row && previewId; ++k) previewId = p->fieldNext(previewId);
  if (!previewId) return;
  p->setFieldCurrent(previewId);
  const int start = p->fieldStart();
  if (start <= 0) return;  // no such field in the preview
  const int end = p->fieldEnd();
  p->setSelStart(start - 1);
  p->setSelLength(0);
  p->editor()->ensureCursorVisible();
  lblFieldStart->setText(QString::number(start));
  lblFieldEnd->setText(QString::number(end));
  lblFieldLength->setText(QString::number(end - start + 1));
  lblFieldNumber->setText(QString::number(fieldId));
  p->setFieldCurrent(previewId);
  QString tip = p->fieldData().isEmpty() ? p->fieldTypeData() : p->fieldData();
  tip.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  p->setToolTip(QStringLiteral("Field No. ") + QString::number(fieldId) + QStringLiteral(": ") + tip);
  ListView1->setFocus();
}

void frmAnchorTargot::GotoField() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!doc_ || !item) return;
  // "Location" counts from 1: the caret goes before the field's first character.
  const int location = item->text(3).toInt();
  doc_->setSelStart(std::max(location - 1, 0));
  doc_->setSelLength(0);
  ScrollToCharPosition(doc_, doc_->selStart(), 0);
  close();
}

void frmAnchorTargot::EditContents() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  txtText->setText(item->text(1));
  txtContents->setText(item->text(2));
  Frame1->show();
  txtContents->setFocus();
}

void frmAnchorTargot::AcceptEdit() {
  Frame1->hide();
  QTreeWidgetItem *item = ListView1->currentItem();
  if (doc_ && item) {
    const int id = item->text(0).toInt();
    doc_->setFieldCurrent(id);
    if (doc_->fieldStart() > 0) {
      doc_->setFieldText(txtText->text());
      doc_->setFieldCurrent(id);
      if (doc_->fieldType() == 0)
        doc_->setFieldData(txtContents->text());
      else
        doc_->setFieldTypeData(txtContents->text());
      item->setText(1, txtText->text());
      item->setText(2, txtContents->text());
      doc_->setDataChanged(true);
      if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
      // The fields after it move with the label's new length.
      for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        doc_->setFieldCurrent(rowFieldId(i));
        ListView1->topLevelItem(i)->setText(3, QString::number(doc_->fieldStart()));
      }
      textChanged();
    }
  }
  ListView1->setFocus();
}

void frmAnchorTargot::RejectEdit() {
  Frame1->hide();
  ListView1->setFocus();
}

void frmAnchorTargot::MoveFieldEntry(int direction) {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!doc_ || !item) return;
  const int row = ListView1->indexOfTopLevelItem(item);
  const int other = direction == 1 ? row - 1 : row + 1;
  QTreeWidgetItem *neighbour = ListView1->topLevelItem(other);
  if (other < 0 || !neighbour) return;  // the first row up, the last down: nothing moves
  // Both fields trade their texts and contents: nothing is overwritten.
  const QString text[2] = {item->text(1), neighbour->text(1)};
  const QString contents[2] = {item->text(2), neighbour->text(2)};
  const int ids[2] = {rowFieldId(row), rowFieldId(other)};
  for (int i = 0; i < 2; ++i) {
    doc_->setFieldCurrent(ids[i]);
    if (doc_->fieldStart() <= 0) return;
  }
  QTextCursor group(doc_->document());
  group.beginEditBlock();
  for (int i = 0; i < 2; ++i) {
    doc_->setFieldCurrent(ids[i]);
    doc_->setFieldText(text[1 - i]);
    doc_->setFieldCurrent(ids[i]);
    if (doc_->fieldType() == 0)
      doc_->setFieldData(contents[1 - i]);
    else
      doc_->setFieldTypeData(contents[1 - i]);
  }
  group.endEditBlock();
  item->setText(1, text[1]);
  item->setText(2, contents[1]);
  neighbour->setText(1, text[0]);
  neighbour->setText(2, contents[0]);
  // The locations follow the new lengths of the labels.
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    doc_->setFieldCurrent(rowFieldId(i));
    ListView1->topLevelItem(i)->setText(3, QString::number(doc_->fieldStart()));
  }
  ListView1->setCurrentItem(neighbour);
  doc_->setDataChanged(true);
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
  textChanged();
  ListView1->setFocus();
}

void frmAnchorTargot::DeselectAll() {
  int ticked = 0;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) ++ticked;
  if (msgBox(QStringLiteral("Deselect ") + QString::number(ticked) + QStringLiteral(" items?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

void frmAnchorTargot::ClipSelectedItems() {
  QList<QTreeWidgetItem *> ticked;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) ticked << ListView1->topLevelItem(i);
  if (ticked.isEmpty()) {
    msgBox(QStringLiteral("No ticks in checkboxes (items selected)."), mb::OkOnly | mb::Information);
    return;
  }
  const int answer = msgBox(QStringLiteral("Copy fields tab-separated on single lines ?\r\n\r\n\"No\" = each on a separate line"),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  QString out;
  for (QTreeWidgetItem *item : ticked) {
    const QStringList cells{item->text(0), item->text(1), item->text(2), item->text(3)};
    if (answer == mb::Yes)
      out += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    else
      out += cells.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
  }
  QApplication::clipboard()->setText(out);
  ShowClipboardContents();
}

void frmAnchorTargot::CentreWindow() {
  if (isMaximized()) showNormal();
  if (QWidget *main = Host::current().mainWindow()) resize(main->width() * 95 / 100, main->height() * 95 / 100);
  CentreFormOnMain(this, 0);
}

}  // namespace vh::scribe
