#pragma once
// The main window's menu keys hold for the whole program; a modeless tool
// window in front keeps its own keys, or Qt finds both shortcuts and runs
// neither (or the main window's on the text behind).

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace vh::scribe {

class OwnWindowKeys : public QObject {
 public:
  // ownKey: whether the widget acts on the key itself (its key press then
  // reaches it as usual). The window's enabled menu items with the key as
  // shortcut are run on the key press.
  using OwnKey = std::function<bool(QObject *watched, QKeyCombination key)>;
  OwnWindowKeys(QWidget *window, OwnKey ownKey);
  ~OwnWindowKeys() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QPointer<QWidget> window_;
  OwnKey ownKey_;
  bool asking_ = false;        // a widget is being asked whether it takes a key
  QKeyCombination claimed_;    // the key a widget took for itself, until its press
};

}  // namespace vh::scribe
