#include "database_editor/filter_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh::vault {

namespace {
constexpr char kNoField[] = "-----";

template <class W>
W *namedAs(W *widget, const QString &name) {
  widget->setObjectName(name);
  return widget;
}
}

FilterFrame::FilterFrame(QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FrameFilter"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto *grid = new QGridLayout;
  int c = 0;
  for (const char *h : {"Field", "", "Relation", "", "Contents", "Connector", ""})
    grid->addWidget(new QLabel(QString::fromLatin1(h), this), 0, c++);
  for (int i = 0; i < 3; ++i) {
    lblField[i] = namedAs(new QLabel(QString::fromLatin1(kNoField), this), QStringLiteral("lblField%1").arg(i + 1));
    lblField[i]->setMinimumWidth(twipsToPixels(1500));
    lblField[i]->setFrameShape(QFrame::Panel);
    lblField[i]->setFrameShadow(QFrame::Sunken);
    cmdField[i] = namedAs(new QPushButton(QStringLiteral("Set &%1").arg(i + 1), this), QStringLiteral("cmdField_%1").arg(i + 1));
    txtOperator[i] = namedAs(new QLineEdit(QStringLiteral("="), this), QStringLiteral("txtOperator%1").arg(i + 1));
    txtOperator[i]->setMaximumWidth(twipsToPixels(600));
    cmdRelation[i] = namedAs(new QPushButton(QStringLiteral("Set &%1").arg(i + 4), this), QStringLiteral("cmdRelation%1").arg(i + 1));
    txtFieldContents[i] = namedAs(new QLineEdit(this), QStringLiteral("txtFieldContents%1").arg(i + 1));
    grid->addWidget(lblField[i], i + 1, 0);
    grid->addWidget(cmdField[i], i + 1, 1);
    grid->addWidget(txtOperator[i], i + 1, 2);
    grid->addWidget(cmdRelation[i], i + 1, 3);
    grid->addWidget(txtFieldContents[i], i + 1, 4);
    if (i < 2) {
      txtConnect[i] = namedAs(new QLineEdit(QStringLiteral("and"), this), QStringLiteral("txtConnect%1").arg(i + 1));
      txtConnect[i]->setMaximumWidth(twipsToPixels(900));
      cmdConnect[i] = namedAs(new QPushButton(QStringLiteral("Set &%1").arg(i + 7), this), QStringLiteral("cmdConnect_%1").arg(i + 1));
      grid->addWidget(txtConnect[i], i + 1, 5);
      grid->addWidget(cmdConnect[i], i + 1, 6);
    }
  }
  lstFields = objectNamed(new QListWidget(this), "lstFields");
  lstRelation = objectNamed(new QListWidget(this), "lstRelation");
  lstRelation->addItems(filterRelations());
  lstRelation->setEnabled(false);
  lstConnectors = objectNamed(new QListWidget(this), "lstConnectors");
  lstConnectors->addItems(filterConnectors());
  lstConnectors->setEnabled(false);
  for (QListWidget *l : {lstFields, lstRelation, lstConnectors}) l->setMinimumSize(160, 110);
  cmdAcceptFilter = objectNamed(new QPushButton(QStringLiteral("Accept"), this), "cmdAcceptFilter");
  cmdReset = objectNamed(new QPushButton(QStringLiteral("Reset"), this), "cmdReset");
  cmdCancelFilter = objectNamed(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancelFilter");
  auto *lists = new QHBoxLayout;
  lists->addWidget(lstFields, 2);
  lists->addWidget(lstRelation, 1);
  lists->addWidget(lstConnectors, 1);
  auto *buttons = new QVBoxLayout;
  for (QPushButton *b : {cmdAcceptFilter, cmdReset, cmdCancelFilter}) buttons->addWidget(b);
  buttons->addStretch();
  lists->addLayout(buttons);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Construct a filter condition for record selection"), this));
  layout->addLayout(grid);
  layout->addLayout(lists, 1);

  for (int i = 0; i < 3; ++i) {
    connect(cmdField[i], &QPushButton::clicked, this, [this, i] {
      fieldRow_ = i;
      lstFields->setEnabled(true);
      if (lstFields->count() > 0) {
        lstFields->setCurrentRow(0);
        lblField[i]->setText(lstFields->item(0)->text());
      }
      // So the keys choose on from the first entry.
      lstFields->setFocus();
    });
    connect(cmdRelation[i], &QPushButton::clicked, this, [this, i] {
      relationRow_ = i;
      lstRelation->setEnabled(true);
      lstRelation->setCurrentRow(0);
      txtOperator[i]->setText(lstRelation->item(0)->text());
      lstRelation->setFocus();
    });
  }
  for (int i = 0; i < 2; ++i)
    connect(cmdConnect[i], &QPushButton::clicked, this, [this, i] {
      connectorRow_ = i;
      lstConnectors->setEnabled(true);
      lstConnectors->setCurrentRow(0);
      txtConnect[i]->setText(lstConnectors->item(0)->text());
      lstConnectors->setFocus();
    });
  // A choice is a click, Enter on an entry, or a move through the list by
  // its keys; a relation or connector clicked or entered is the last
  // choice, and its list waits for the next set button.
  auto chooseField = [this](QListWidgetItem *item) {
    if (item && !filling_) lblField[fieldRow_]->setText(item->text());
  };
  auto chooseRelation = [this](QListWidgetItem *item, bool last) {
    if (!item) return;
    txtOperator[relationRow_]->setText(item->text());
    if (last) lstRelation->setEnabled(false);
  };
  auto chooseConnector = [this](QListWidgetItem *item, bool last) {
    if (!item) return;
    txtConnect[connectorRow_]->setText(item->text());
    if (last) lstConnectors->setEnabled(false);
  };
  connect(lstFields, &QListWidget::itemClicked, this, chooseField);
  connect(lstFields, &QListWidget::itemActivated, this, chooseField);
  // A list that had no entry of its own picks its first one as it takes
  // the focus: that is no choice, or tabbing through the frame would set
  // row 1's field.
  connect(lstFields, &QListWidget::currentItemChanged, this,
          [chooseField](QListWidgetItem *item, QListWidgetItem *before) {
            if (before) chooseField(item);
          });
  for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemActivated}) {
    connect(lstRelation, signal, this, [chooseRelation](QListWidgetItem *item) { chooseRelation(item, true); });
    connect(lstConnectors, signal, this, [chooseConnector](QListWidgetItem *item) { chooseConnector(item, true); });
  }
  connect(lstRelation, &QListWidget::currentItemChanged, this,
          [chooseRelation](QListWidgetItem *item, QListWidgetItem *before) {
            if (before) chooseRelation(item, false);
          });
  connect(lstConnectors, &QListWidget::currentItemChanged, this,
          [chooseConnector](QListWidgetItem *item, QListWidgetItem *before) {
            if (before) chooseConnector(item, false);
          });
  connect(cmdReset, &QPushButton::clicked, this, [this] {
    for (QLabel *l : lblField) l->setText(QString::fromLatin1(kNoField));
    for (QLineEdit *e : txtConnect) e->clear();
  });
  connect(cmdCancelFilter, &QPushButton::clicked, this, [this] {
    if (onHide) onHide();
    hide();
  });
  connect(cmdAcceptFilter, &QPushButton::clicked, this, [this] {
    if (onAccept) onAccept();
  });
}

void FilterFrame::setFields(const QStringList &names) {
  filling_ = true;
  lstFields->clear();
  lstFields->addItems(names);
  filling_ = false;
}

FilterCondition FilterFrame::condition() const {
  FilterCondition c;
  for (int i = 0; i < 3; ++i) {
    c.rows[i].field = lblField[i]->text();
    c.rows[i].relation = txtOperator[i]->text();
    c.rows[i].contents = txtFieldContents[i]->text();
  }
  c.connect1 = txtConnect[0]->text();
  c.connect2 = txtConnect[1]->text();
  return c;
}

}  // namespace vh::vault
