#include "word_processor/structure/find_in_tree_window.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
// "Alwa&ys select text" of the find string window.
constexpr int kSelectFindTextLine = 1068;
// The string last looked for in the tree, kept from one start to the next.
constexpr int kTreeFindStringLine = 728;

QList<QTreeWidgetItem *> entries(QTreeWidget *tree, int mode) {
  QList<QTreeWidgetItem *> out;
  if (!tree) return out;
  if (mode == kFindInTreeList) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i);
    return out;
  }
  for (QTreeWidgetItemIterator it(tree); *it; ++it) out << *it;
  return out;
}

void showEntry(QTreeWidget *tree, QTreeWidgetItem *item) {
  // Made current only: the tree's click action (moving the source's
  // caret) does not run.
  tree->setCurrentItem(item);
  tree->scrollToItem(item);
}
}  // namespace

FindInTreeState &findInTreeState() {
  static FindInTreeState state;
  return state;
}

frmFindTextInTree::frmFindTextInTree(QTreeWidget *tree, TextControl *text, QWidget *parent)
    : QDialog(parent), mode_(findInTreeState().FindInTreeMode), tree_(tree), text_(text) {
  setObjectName(QStringLiteral("frmFindTextInTree"));
  setWindowTitle(QStringLiteral("Find string in tree / text"));
  txtStrToFind = objectNamed(new QLineEdit(this), "txtStrToFind");
  cmdSearch = objectNamed(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdGotoTop = objectNamed(new QPushButton(QStringLiteral("Go to &top"), this), "cmdGotoTop");
  for (QPushButton *b : {cmdSearch, cmdClose, cmdGotoTop}) b->setAutoDefault(false);
  cmdSearch->setDefault(true);
  Frame1 = objectNamed(new QGroupBox(QStringLiteral("Locate the position in text for new endnote"), this), "Frame1");
  lblSection = objectNamed(new QLabel(Frame1), "lblSection");
  lblNote = objectNamed(new QLabel(Frame1), "lblNote");
  auto *frame = new QGridLayout(Frame1);
  frame->addWidget(new QLabel(QStringLiteral("Current section"), Frame1), 0, 0);
  frame->addWidget(lblSection, 0, 1);
  frame->addWidget(new QLabel(QStringLiteral("New note number"), Frame1), 1, 0);
  frame->addWidget(lblNote, 1, 1);
  auto *layout = new QGridLayout(this);
  layout->addWidget(txtStrToFind, 0, 0, 1, 3);
  layout->addWidget(cmdSearch, 1, 0);
  layout->addWidget(cmdGotoTop, 1, 1);
  layout->addWidget(cmdClose, 1, 2);
  layout->addWidget(Frame1, 2, 0, 1, 3);
  connect(cmdSearch, &QPushButton::clicked, this, &frmFindTextInTree::cmdSearch_Click);
  connect(cmdGotoTop, &QPushButton::clicked, this, &frmFindTextInTree::cmdGotoTop_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmFindTextInTree::cmdClose_Click);
  txtStrToFind->installEventFilter(this);
  cmdSearch->installEventFilter(this);

  FindInTreeState &st = findInTreeState();
  if (mode_ == kFindInTreeAnchorText) {
    txtStrToFind->setText(st.LastAnchorSearchString);
    SearchStart = text_ ? text_->selStart() + 2 : 1;
  } else {
    txtStrToFind->setText(st.LastTreeSearchString.isEmpty() ? G().settings.text(kTreeFindStringLine)
                                                            : st.LastTreeSearchString);
    SearchStart = 1;
  }
  if (G().settings.number(kSelectFindTextLine) == 1) txtStrToFind->selectAll();
  Frame1->setVisible(mode_ == kFindInTreeAnchorText);
  resize(twipsToPixels(4800), twipsToPixels(mode_ == kFindInTreeAnchorText ? 3080 : 1440));
  Host::current().DialogResult = 0;
  ApplyWindowStyle(this);
}

void frmFindTextInTree::showModal(QTreeWidget *tree, TextControl *text, QWidget *parent, const QString &note,
                                  const QString &section) {
  frmFindTextInTree w(tree, text, parent);
  w.lblNote->setText(note);
  w.lblSection->setText(section);
  runModal(w);
}

void frmFindTextInTree::cmdSearch_Click() {
  const QString what = txtStrToFind->text();
  if (what.isEmpty()) return;
  const bool fromCurrent = includeCurrent_;
  includeCurrent_ = false;
  bool found = false;
  if (mode_ == kFindInTreeHeadings || mode_ == kFindInTreeList) {
    const QList<QTreeWidgetItem *> all = entries(tree_, mode_);
    int from = 0;
    if (mode_ == kFindInTreeHeadings) {
      const int current = tree_ && tree_->currentItem() ? int(all.indexOf(tree_->currentItem())) : -1;
      from = current < 0 ? 0 : (fromCurrent ? current : current + 1);
    } else {
      from = fromCurrent ? SearchStart - 1 : SearchStart;  // items count from 1
    }
    const Qt::CaseSensitivity cs = mode_ == kFindInTreeHeadings ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = std::max(from, 0); i < all.size(); ++i) {
      if (!all[i]->text(0).contains(what, cs)) continue;
      showEntry(tree_, all[i]);
      if (mode_ == kFindInTreeList) SearchStart = i + 1;
      found = true;
      break;
    }
  } else if (mode_ == kFindInTreeAnchorText && text_) {
    // The search start and the selection are control positions, where a
    // character beyond the basic plane counts once; the text's own
    // indices count it twice.
    const QString all = text_->text();
    const StringPositions places(all);
    const qsizetype at = all.indexOf(what, places.index(std::max(SearchStart - 1, 0)), Qt::CaseSensitive);
    if (at >= 0) {
      const int from = places.position(at), length = places.position(at + what.size()) - from;
      text_->setFocus();
      text_->setSelStart(from);
      text_->setSelLength(length);
      SearchStart = from + 1 + length;
      found = true;
    }
  }
  if (found) {
    cmdClose->setFocus();
    return;
  }
  msgBox(QStringLiteral("No match for this string:\r\n\r\n") + what, mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmFindTextInTree::cmdGotoTop_Click() {
  includeCurrent_ = true;
  if (mode_ == kFindInTreeHeadings) {
    if (tree_ && tree_->topLevelItemCount() > 0) showEntry(tree_, tree_->topLevelItem(0));
  } else if (mode_ == kFindInTreeList) {
    SearchStart = 1;
    if (tree_ && tree_->topLevelItemCount() > 0) showEntry(tree_, tree_->topLevelItem(0));
  } else if (mode_ == kFindInTreeAnchorText) {
    SearchStart = 1;
    if (text_) {
      text_->setSelStart(0);
      text_->setSelLength(0);
    }
  }
}

void frmFindTextInTree::cmdClose_Click() {
  findInTreeState().LastTreeSearchString = txtStrToFind->text();
  G().settings.set(kTreeFindStringLine, txtStrToFind->text());
  Host::current().DialogResult = 1;
  done(QDialog::Accepted);
}

void frmFindTextInTree::done(int result) {
  if (!kept_) {
    kept_ = true;
    FindInTreeState &st = findInTreeState();
    if (mode_ == kFindInTreeAnchorText) st.LastAnchorSearchString = txtStrToFind->text();
    else {
      st.LastTreeSearchString = txtStrToFind->text();
      G().settings.set(kTreeFindStringLine, st.LastTreeSearchString);
    }
  }
  QDialog::done(result);
}

bool frmFindTextInTree::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    done(QDialog::Rejected);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe
