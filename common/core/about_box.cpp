#include "common/core/about_box.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"

namespace vh {

frmAbout::frmAbout(const AboutBoxContent &content, QWidget *parent)
    : QDialog(parent), picture2Clicked_(content.picture2Clicked) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(content.caption);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  QFont textFont(QStringLiteral("Segoe UI"));
  textFont.setPointSizeF(9.75);

  Image1 = objectNamed(new QLabel(this), "Image1");
  Image1->setFixedSize(49, 49);
  Image1->setScaledContents(true);
  if (!content.picture1.isNull()) Image1->setPixmap(content.picture1);
  Image1->setVisible(!content.picture1.isNull());
  Image2 = objectNamed(new QLabel(this), "Image2");
  Image2->setFixedSize(32, 32);
  Image2->setScaledContents(true);
  if (!content.picture2.isNull()) Image2->setPixmap(content.picture2);
  Image2->setVisible(!content.picture2.isNull());
  if (picture2Clicked_) Image2->setCursor(Qt::PointingHandCursor);
  Image2->installEventFilter(this);

  auto *text = new QVBoxLayout;
  for (int i = 0; i < content.lines.size(); ++i) {
    auto *label = new QLabel(content.lines[i], this);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->setFont(textFont);
    label->setAlignment(content.lineAlignment | Qt::AlignVCenter);
    lineLabels << label;
    text->addWidget(label);
  }
  auto *pictures = new QVBoxLayout;
  pictures->addWidget(Image1);
  pictures->addWidget(Image2);
  pictures->addStretch();
  auto *top = new QHBoxLayout;
  top->addLayout(pictures);
  top->addLayout(text, 1);

  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
}

void frmAbout::image2Click() {
  if (picture2Clicked_) picture2Clicked_();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Image2 && event->type() == QEvent::MouseButtonRelease) {
    image2Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmAbout::showModal(const AboutBoxContent &content, QWidget *parent) {
  frmAbout box(content, parent);
  runModal(box);
}

}  // namespace vh
