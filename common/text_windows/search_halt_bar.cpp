#include "common/text_windows/search_halt_bar.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

SearchHaltBar::SearchHaltBar(const QString &findString, QWidget *window) : QWidget(window), window_(window) {
  setObjectName(QStringLiteral("searchBar"));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  cmdQuitSearch = objectNamed(new QPushButton(QStringLiteral("&Quit search"), this), "cmdQuitSearch");
  cmdQuitSearch->setToolTip(QStringLiteral("Quit search and close this window"));
  cmdNextFile = objectNamed(new QPushButton(QStringLiteral("&Goto to next file"), this), "cmdNextFile");
  cmdNextFile->setToolTip(QStringLiteral("Goto next file"));
  lblOpType = new QLabel(QStringLiteral("Find"), this);
  txtThisSearch = objectNamed(new QLabel(findString, this), "txtThisSearch");
  txtThisSearch->setFrameShape(QFrame::StyledPanel);
  txtThisSearch->setTextInteractionFlags(Qt::TextSelectableByMouse);
  for (QPushButton *b : {cmdQuitSearch, cmdNextFile}) {
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
  }
  row->addWidget(lblOpType);
  row->addWidget(txtThisSearch, 1);
  connect(cmdQuitSearch, &QPushButton::clicked, this, &SearchHaltBar::quit);
  connect(cmdNextFile, &QPushButton::clicked, window_, &QWidget::close);
  auto *next = new QAction(window_);
  next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(next, &QAction::triggered, window_, &QWidget::close);
  auto *stop = new QAction(window_);
  stop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(stop, &QAction::triggered, this, &SearchHaltBar::quit);
  window_->addAction(next);
  window_->addAction(stop);
}

void SearchHaltBar::showReplace(const QString &replaceString) {
  lblOpType->setText(QStringLiteral("Replace"));
  if (!txtThisReplace) {
    lblWith = new QLabel(QStringLiteral("with"), this);
    txtThisReplace = objectNamed(new QLabel(this), "txtThisReplace");
    txtThisReplace->setFrameShape(QFrame::StyledPanel);
    txtThisReplace->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *row = static_cast<QHBoxLayout *>(layout());
    const int at = row->indexOf(txtThisSearch) + 1;
    row->insertWidget(at, lblWith);
    row->insertWidget(at + 1, txtThisReplace, 1);
  }
  txtThisReplace->setText(replaceString);
}

void SearchHaltBar::quit() {
  if (msgBox(QStringLiteral("Cancel search operation ?"), mb::YesNo | mb::Question, QString(), window_) != mb::Yes)
    return;
  cancelled_ = true;
  window_->close();
}

}  // namespace vh
