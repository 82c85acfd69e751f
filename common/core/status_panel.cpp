#include "common/core/status_panel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

namespace vh {

StatusPanel::StatusPanel(QWidget *parent) : QWidget(parent) {
  icon_ = new QLabel(this);
  text_ = new QLabel(this);
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->setSpacing(4);
  layout->addWidget(icon_);
  layout->addWidget(text_, 1);
  icon_->hide();
}

void StatusPanel::setText(const QString &text) { text_->setText(text); }

QString StatusPanel::text() const { return text_->text(); }

void StatusPanel::setPicture(const QString &iconFile) {
  // A missing picture leaves the panel without one.
  picture_ = QFileInfo(iconFile).isFile() ? iconFile : QString();
  icon_->setVisible(!picture_.isEmpty());
  if (!picture_.isEmpty()) icon_->setPixmap(QIcon(picture_).pixmap(16, 16));
}

}  // namespace vh
