#include "xml_viewer/viewer/tree_find_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "xml_viewer/viewer/element_tree_view.h"
#include "xml_viewer/viewer/node_table.h"

namespace vh::xml {

int findNodeAfter(const NodeTable &table, int after, const QString &text) {
  if (text.isEmpty()) return -1;
  // Names repeat: each distinct name is tested once, then the nodes are
  // walked by their name's number.
  const QStringList &names = table.names();
  std::vector<char> holds(size_t(names.size()));
  for (qsizetype i = 0; i < names.size(); ++i) holds[size_t(i)] = names[i].contains(text, Qt::CaseInsensitive) ? 1 : 0;
  for (int node = std::max(0, after + 1); node < table.count(); ++node)
    if (holds[size_t(table.nameId(node))]) return node;
  return -1;
}

frmFindTextInTree::frmFindTextInTree(ElementTreeView *tree, ElementTreeModel *model, const QString &lastString,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      TreeFindString(lastString), tree_(tree), model_(model) {
  setObjectName(QStringLiteral("frmFindTextInTree"));
  setWindowTitle(QStringLiteral("Find string in tree"));
  auto *layout = new QVBoxLayout(this);
  auto *box = new QWidget(this);
  box->setAutoFillBackground(true);
  QPalette white = box->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  box->setPalette(white);
  auto *row = new QHBoxLayout(box);
  Label1 = new QLabel(box);
  Label1->setObjectName(QStringLiteral("Label1"));
  txtStrToFind = new QLineEdit(box);
  txtStrToFind->setObjectName(QStringLiteral("txtStrToFind"));
  txtStrToFind->setFrame(false);
  QFont font(QStringLiteral("Cambria"));
  font.setPointSizeF(11.25);
  txtStrToFind->setFont(font);
  txtStrToFind->setMinimumWidth(300);
  row->addWidget(Label1);
  row->addWidget(txtStrToFind, 1);
  layout->addWidget(box);
  auto *buttons = new QHBoxLayout;
  cmdGotoTop = new QPushButton(this);
  cmdGotoTop->setObjectName(QStringLiteral("cmdGotoTop"));
  cmdGotoTop->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  cmdGotoTop->setToolTip(QStringLiteral("Goto top of tree"));
  cmdGotoTop->setAutoDefault(false);
  cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
  cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
  cmdSearch->setDefault(true);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setAutoDefault(false);
  buttons->addWidget(cmdGotoTop);
  buttons->addStretch();
  buttons->addWidget(cmdSearch);
  buttons->addWidget(cmdClose);
  layout->addLayout(buttons);
  connect(cmdSearch, &QPushButton::clicked, this, &frmFindTextInTree::Search);
  connect(cmdGotoTop, &QPushButton::clicked, this, &frmFindTextInTree::GotoTop);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  txtStrToFind->installEventFilter(this);
  cmdSearch->installEventFilter(this);
  txtStrToFind->setText(lastString);
  txtStrToFind->selectAll();
  adjustSize();
  setFixedSize(sizeHint());
  CentreFormOnMain(this, 0);
}

void frmFindTextInTree::showModal(frmFindTextInTree &window) { runModal(window); }

void frmFindTextInTree::selectNode(int node) {
  const QModelIndex index = model_->indexOf(node);
  if (!index.isValid()) return;
  tree_->setCurrentNodeIndex(index);
}

void frmFindTextInTree::Search() {
  const QString text = txtStrToFind->text();
  if (text.isEmpty()) return;
  const QModelIndex current = tree_->currentNodeIndex();
  const int after = current.isValid() ? model_->nodeOf(current) : -1;
  // A tree never filled holds no node to find, and says so like any other.
  const int found = model_->table() ? findNodeAfter(*model_->table(), after, text) : -1;
  if (found < 0) {
    msgBox(QStringLiteral("No (further) find for this string:\r\n\r\n\"") + text + QStringLiteral("\""),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  selectNode(found);
}

void frmFindTextInTree::GotoTop() {
  if (model_->table() && model_->table()->count() > 0) selectNode(0);
}

void frmFindTextInTree::done(int result) {
  TreeFindString = txtStrToFind->text();
  QDialog::done(result);
}

bool frmFindTextInTree::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::xml
