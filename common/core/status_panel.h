#pragma once
// One panel of an editor's status bar: a picture (an icon file of the
// program folder; none when it is missing) beside a text.

#include <QString>
#include <QWidget>

class QLabel;

namespace vh {

class StatusPanel : public QWidget {
 public:
  explicit StatusPanel(QWidget *parent = nullptr);
  void setText(const QString &text);
  QString text() const;
  void setPicture(const QString &iconFile);
  QString picture() const { return picture_; }

 private:
  QLabel *icon_, *text_;
  QString picture_;
};

}  // namespace vh
