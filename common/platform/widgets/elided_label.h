#pragma once
// A one-line label for a name, a folder or an entry that may be longer than
// its window can show: it gives way in its middle ("…") instead of making
// the window wider than the screen or cutting off the text's end.  Its text
// stays whole (text()); the tooltip shows it.

#include <QLabel>

namespace vh {

class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(const QString &text = QString(), QWidget *parent = nullptr);

 protected:
  void paintEvent(QPaintEvent *event) override;
  bool event(QEvent *event) override;
};

// What a label shows of its text in its present width: the whole text where
// it fits, else its start and end with "…" between them.
QString elidedLabelText(const QLabel &label);

}  // namespace vh
