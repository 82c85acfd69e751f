#pragma once
// FrameFilter: the table window's panel that builds a filter condition of
// up to three rows and selects the records that satisfy it.

#include <QFrame>
#include <functional>

#include "database_editor/record_filter.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::vault {

class FilterFrame : public QFrame {
 public:
  explicit FilterFrame(QWidget *parent);

  QLabel *lblField[3];
  QLineEdit *txtOperator[3], *txtFieldContents[3], *txtConnect[2];
  QPushButton *cmdField[3], *cmdRelation[3], *cmdConnect[2];
  QListWidget *lstFields, *lstRelation, *lstConnectors;
  QPushButton *cmdAcceptFilter, *cmdReset, *cmdCancelFilter;

  void setFields(const QStringList &names);
  FilterCondition condition() const;
  // Run by "Accept" with the condition.
  std::function<void()> onAccept;
  // Called as the frame hides, so its table can take the focus back.
  std::function<void()> onHide;

 private:
  int fieldRow_ = 0, relationRow_ = 0, connectorRow_ = 0;
  bool filling_ = false;
};

}  // namespace vh::vault
