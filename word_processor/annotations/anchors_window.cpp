#include "word_processor/annotations/anchors_window.h"

#include <QAction>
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
#include "common/platform/widgets/text_control.h"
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
  windowMenuCommand(this, file, "mnuGotoField", QStringLiteral("Goto &field"), QStringLiteral("F5"), na);
  windowMenuCommand(this, file, "mnuHelp", QStringLiteral("&Help"), QStringLiteral("F1"),
                [this] { ShowHelpFile(QStringLiteral("VH_AnchorsAndTargets.rtf"), this); });
  windowMenuCommand(this, file, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { close(); });
  windowMenuCommand(this, list, "mnuEditContents", QStringLiteral("Edit contents"), QStringLiteral("F8"), na);
  windowMenuCommand(this, list, "mnuSelectAll", QStringLiteral("&Select all"), QStringLiteral("Ctrl+A"), [this] {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
  });
  windowMenuCommand(this, list, "mnuDeselectAll", QStringLiteral("&Deslect all"), QStringLiteral("Ctrl+D"), na);
  windowMenuCommand(this, list, "mnuClip", QStringLiteral("C&lip selected items"), QStringLiteral("Ctrl+L"), na);
  windowMenuCommand(this, list, "mnuDelete", QStringLiteral("&Delete checked items"), QStringLiteral("Shift+Del"),
                [this] { DeleteCheckedItems(); });
  windowMenuCommand(this, list, "mnuReformat", QStringLiteral("Refor&mat"), QStringLiteral("F9"), [this] { Reformat(); });
  windowMenuCommand(this, list, "mnuRenumber", QStringLiteral("&Renumber fields"), QStringLiteral("Ctrl+R"), [this] { Renumber(); });
  windowMenuCommand(this, list, "mnuCheck", QStringLiteral("Chec&k for consistency"), QStringLiteral("Ctrl+K"),
                [this] { CheckConsistency(); });
  windowMenuCommand(this, text, "mnuNew", QStringLiteral("&New Anchor/Target"), QStringLiteral("Ctrl+N"), [this] { NewAnchorTarget(); });
  windowMenuCommand(this, text, "mnuInsert", QStringLiteral("&Insert target    ( Insert )"), QString(), [this] { SetTargetPosition(); });
  windowMenuCommand(this, text, "mnuFind", QStringLiteral("&Find string    ( Ctrl-Shift-F )"), QStringLiteral("Ctrl+Shift+F"),
                    [this] { FindStringInText(); });
  windowMenuCommand(this, text, "mnuControlChars", QStringLiteral("&Control characters"), QStringLiteral("Ctrl+F3"),
                [this] { TXTextControl1->setControlChars(!TXTextControl1->controlChars()); });
  windowMenuCommand(this, text, "mnuCentreWindow", QStringLiteral("Centre &window"), QStringLiteral("Ctrl+Shift+F2"), na);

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
  auto *split = new QSplitter(this);
  ListView1 = new QTreeWidget(split);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Text"), QStringLiteral("Contents"), QStringLiteral("Location")});
  TXTextControl1 = new TextControl(split);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);
  auto *buttons = new QHBoxLayout;
  auto button = [this, buttons](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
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

  // The preview: the whole text with the anchor position marked.
  if (doc_) {
    doc_->setSelLength(0);
    AnchorPosition = doc_->selStart();
    TXTextControl1->setRtfSelText(doc_->rtfSelText());
    TXTextControl1->setSelStart(AnchorPosition);
    TXTextControl1->setForeColor(kMarkerRed);
    TXTextControl1->setSelText(QStringLiteral("***"));
    TXTextControl1->setDataChanged(false);
  }
  FillFieldList();
  ShowNewAnchorNumber();
  annotationValues().AnchorsWindowOpen = true;
  ApplyWindowStyle(this);
}

frmAnchorTargot::~frmAnchorTargot() { annotationValues().AnchorsWindowOpen = false; }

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
    item->setText(0, QString::number(++row));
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
  // The "***" marker before the caret is not in the text itself.
  TargetPosition = caret > AnchorPosition ? std::max(caret - 3, AnchorPosition) : caret;
  p->setForeColor(kMarkerRed);
  p->setSelText(QStringLiteral("###"));
  p->setSelStart(caret);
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
  for (QTreeWidgetItem *item : checked) rows << AnchorRow{item->text(1), item->text(2)};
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
}

void frmAnchorTargot::Reformat() {
  if (!doc_) return;
  annotationValues().ReformatFlag = 0;
  frmEnterAnchorTarget::showModal(this);
  if (annotationValues().ReformatFlag == 1) {
    ReformatAnchors(doc_, AnchorSettings::fromSettings());
    FillFieldList();
  }
  annotationValues().ReformatFlag = 0;
}

void frmAnchorTargot::Renumber() {
  if (!doc_) return;
  if (RenumberAnchorFields(doc_, 1) > 0)
    if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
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

}  // namespace vh::scribe
