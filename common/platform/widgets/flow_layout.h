#pragma once
// A row of controls that wraps onto further rows when the window is too
// narrow for all of them side by side, so that each keeps its caption
// whole at any width (a bar of captioned buttons, say).

#include <QLayout>
#include <QList>

namespace vh {

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget *parent = nullptr, int spacing = 2);
  ~FlowLayout() override;

  void addItem(QLayoutItem *item) override;
  int count() const override;
  QLayoutItem *itemAt(int index) const override;
  QLayoutItem *takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect &rect) override;
  // The last item takes the rest of its row (a box of text after a row
  // of buttons, say), instead of its own width alone.
  void setLastFillsRow(bool fills) { lastFillsRow_ = fills; }

 private:
  // Places the items (when apply) in rows within rect; the height used.
  int arrange(const QRect &rect, bool apply) const;

  QList<QLayoutItem *> items_;
  int spacing_;
  bool lastFillsRow_ = false;
};

}  // namespace vh
