// Where a secondary window opens: one never placed before opens large
// enough to show its contents whole, also rows that wrap at its width.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/platform/widgets/flow_layout.h"
#include "common/testing/layout_check.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/secondary_window_place.h"

namespace vh::corpus {
namespace {

TEST(SecondaryWindowPlaceTest, AWindowNeverPlacedOpensTallEnoughForTheRowsItsButtonsWrapInto) {
  QWidget window;
  auto *layout = new QVBoxLayout(&window);
  auto *bar = new QWidget(&window);
  auto *rows = new FlowLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  bar->setSizePolicy(policy);
  for (int k = 0; k < 60; ++k) rows->addWidget(new QPushButton(QStringLiteral("Command %1").arg(k), bar));
  layout->addWidget(bar);
  auto *list = new QListWidget(&window);
  list->setMinimumHeight(window.screen()->availableGeometry().height() * 3 / 5);
  layout->addWidget(list, 1);

  CorpusSettings settings;
  const PlaceLines lines{1, 2, 3, 4};
  for (const int line : {1, 2, 3, 4}) settings.set(line, 0);
  placeFromSettings(&window, settings, lines);
  window.show();
  QCoreApplication::processEvents();
  // Wrapped into several rows at the width it opens with.
  EXPECT_GT(bar->height(), 2 * rows->itemAt(0)->sizeHint().height());
  EXPECT_EQ(vh::test::controlProblems(&window), QStringList());
  EXPECT_GE(list->height(), list->minimumHeight());
}

}  // namespace
}  // namespace vh::corpus
