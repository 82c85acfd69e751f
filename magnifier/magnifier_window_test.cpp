#include "magnifier/magnifier_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/core/window_placement.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/shipped_settings_layer.h"

namespace vh::magnifier {
namespace {

class MagnifierWindowTest : public vh::test::ProgramFolderTest {
 protected:
  QAction *menuItem(frmMagnifier &w, const QString &caption) {
    for (QAction *a : w.menuBar()->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
};

TEST_F(MagnifierWindowTest, FirstStartNamesTheMissingFileAndWritesItAtExit) {
  frmMagnifier w;
  w.startUp();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(settingsPath())) ||
              prompts().messages[0].text.contains(settingsPath()));
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  w.show();
  EXPECT_EQ(w.Text1->text(), QStringLiteral("100"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("100"));
  // Not at 0, 0 with no size: a usable window inside the work area.
  const TwipsRect area = *workAreaOf(&w);
  const TwipsRect place = placementOf(&w);
  EXPECT_GE(place.width, area.width / 2);
  EXPECT_GE(place.left, area.left);
  EXPECT_LE(place.left + place.width, area.left + area.width);
  w.close();
  const QList<QByteArray> lines = readFile("Magnifier.ini").split('\n');
  ASSERT_EQ(lines.size(), 7) << "six lines, each ended by CR LF";
  EXPECT_EQ(lines[4], "100\r");
  EXPECT_EQ(lines[5], "100\r");
}

TEST_F(MagnifierWindowTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), settingsPath()));
  frmMagnifier w;
  w.startUp();
  w.show();
  prompts().clear();
  w.close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("could not be read when the program started")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QFileInfo(settingsPath()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

TEST_F(MagnifierWindowTest, TheShippedSettingsStartWithoutAWordAndAMissingFileIsNamedUnderTheProgramsName) {
  ASSERT_TRUE(test::layShippedSettings(QStringLiteral("Magnifier"), folder()));
  {
    frmMagnifier w;
    w.startUp();
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    w.show();
    // As a first start without the file: the bars' start values, a usable place.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("100"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("100"));
    EXPECT_GE(placementOf(&w).width, workAreaOf(&w)->width / 2);
    w.hide();
  }
  ASSERT_TRUE(QFile::remove(path("Magnifier.ini")));
  const test::ProgramTitleScope title(QStringLiteral("Magnifier"));
  frmMagnifier w;
  w.startUp();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "Magnifier");
}

TEST_F(MagnifierWindowTest, SavedZoomReachesBothBoxesAsTheVerticalValue) {
  writeFile("Magnifier.ini", "300\r\n450\r\n6000\r\n4500\r\n250\r\n400\r\n");
  frmMagnifier w;
  w.startUp();
  EXPECT_TRUE(prompts().messages.isEmpty());
  w.show();
  EXPECT_EQ(w.VScroll1->value(), 250);
  EXPECT_EQ(w.HScroll1->value(), 400);
  EXPECT_EQ(w.Text1->text(), QStringLiteral("250")) << "the boxes mirror each other, the vertical value set last";
  EXPECT_EQ(w.Text2->text(), QStringLiteral("250"));
  EXPECT_EQ(placementOf(&w), (TwipsRect{450, 300, 6000, 4500}));
  w.close();
  EXPECT_EQ(readFile("Magnifier.ini"), "300\r\n450\r\n6000\r\n4500\r\n250\r\n400\r\n");
}

TEST_F(MagnifierWindowTest, AFileSavedAsUtf16GivesThePlaceAndTheZoom) {
  for (QStringConverter::Encoding form : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
    writeFile("Magnifier.ini", QStringEncoder(form, QStringConverter::Flag::WriteBom)
                                   .encode(QStringLiteral("300\r\n450\r\n6000\r\n4500\r\n250\r\n400\r\n")));
    frmMagnifier w;
    w.startUp();
    w.show();
    EXPECT_EQ(w.VScroll1->value(), 250);
    EXPECT_EQ(w.HScroll1->value(), 400);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("250"));
    EXPECT_EQ(placementOf(&w), (TwipsRect{450, 300, 6000, 4500}));
    menuItem(w, QStringLiteral("E&xit"))->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    EXPECT_EQ(readFile("Magnifier.ini"), "300\r\n450\r\n6000\r\n4500\r\n250\r\n400\r\n");
  }
}

TEST_F(MagnifierWindowTest, AZoomTypedIntoTheBoxesIsTheZoomOfTheNextStart) {
  struct Case {
    const char *typed;
    const char *kept;   // lines 5 and 6
    const char *shown;  // the boxes at the next start
  };
  const Case cases[] = {
      {"300", "300\r\n300\r\n", "300"},
      {" 450 ", "450\r\n450\r\n", "450"},
      {"1", "1\r\n100\r\n", "1"},           // below the horizontal bar's range
      {"2500", "100\r\n100\r\n", "100"},    // beyond both bars
      {"150.5", "100\r\n100\r\n", "100"},   // no whole number
      {"abc", "100\r\n100\r\n", "100"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    writeFile("Magnifier.ini", "300\r\n450\r\n6000\r\n4500\r\n100\r\n100\r\n");
    {
      frmMagnifier w;
      w.startUp();
      w.show();
      w.Text1->selectAll();
      QTest::keyClicks(w.Text1, QString::fromLatin1(c.typed));
      EXPECT_EQ(w.Text2->text(), QString::fromLatin1(c.typed));
      menuItem(w, QStringLiteral("E&xit"))->trigger();
    }
    EXPECT_TRUE(readFile("Magnifier.ini").endsWith(c.kept)) << readFile("Magnifier.ini").toStdString();
    frmMagnifier again;
    again.startUp();
    again.show();
    EXPECT_EQ(again.Text1->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(again.Text2->text(), QString::fromLatin1(c.shown));
    again.hide();
  }
  // Default size after the typing is the zoom kept.
  writeFile("Magnifier.ini", "300\r\n450\r\n6000\r\n4500\r\n300\r\n300\r\n");
  {
    frmMagnifier w;
    w.startUp();
    w.show();
    QTest::keyClicks(w.Text2, QStringLiteral("5"));
    menuItem(w, QStringLiteral("&Default size"))->trigger();
    menuItem(w, QStringLiteral("E&xit"))->trigger();
    EXPECT_TRUE(readFile("Magnifier.ini").endsWith("100\r\n100\r\n"));
  }
  // A thumb dragged after the typing sets both again, and that is kept.
  frmMagnifier w;
  w.startUp();
  w.show();
  QTest::keyClicks(w.Text1, QStringLiteral("7"));
  w.HScroll1->setSliderDown(true);
  w.HScroll1->setSliderPosition(250);
  w.HScroll1->setSliderDown(false);
  menuItem(w, QStringLiteral("E&xit"))->trigger();
  EXPECT_TRUE(readFile("Magnifier.ini").endsWith("250\r\n250\r\n"));
}

TEST_F(MagnifierWindowTest, OutOfRangeBarValuesAndWordsAreRefused) {
  writeFile("Magnifier.ini", "abc\r\n\r\n0\r\n0\r\n5000\r\n1\r\n");
  frmMagnifier w;
  w.startUp();
  w.show();
  EXPECT_EQ(w.VScroll1->value(), 100);
  EXPECT_EQ(w.HScroll1->value(), 100) << "1 lies below the horizontal bar's range";
}

TEST_F(MagnifierWindowTest, AnOffScreenPlaceIsPulledIntoTheWorkArea) {
  writeFile("Magnifier.ini", "-90000\r\n900000\r\n6000\r\n4500\r\n100\r\n100\r\n");
  frmMagnifier w;
  w.startUp();
  const TwipsRect area = *workAreaOf(&w);
  const TwipsRect place = placementOf(&w);
  EXPECT_GE(place.top, area.top);
  EXPECT_LE(place.left + place.width, area.left + area.width);
}

TEST_F(MagnifierWindowTest, MenuCommandsDefaultSizeAndFreeze) {
  frmMagnifier w;
  w.startUp();
  w.show();
  w.Text1->setText(QStringLiteral("300"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("300"));
  w.VScroll1->setValue(700);
  menuItem(w, QStringLiteral("&Default size"))->trigger();
  EXPECT_EQ(w.Text1->text(), QStringLiteral("100"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("100"));
  EXPECT_EQ(w.VScroll1->value(), 100);

  w.Timer1_Timer({500, 400});
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Mouse Coordinates: X: 500, Y: 400"));
  const SampleRect before = w.sample();
  menuItem(w, QStringLiteral("&Freeze"))->trigger();
  EXPECT_TRUE(w.frozen());
  w.Timer1_Timer({10, 20});
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Mouse Coordinates: X: 500, Y: 400"));
  EXPECT_EQ(w.sample(), before) << "a frozen view keeps its area";
  menuItem(w, QStringLiteral("&Freeze"))->trigger();
  w.Timer1_Timer({10, 20});
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Mouse Coordinates: X: 10, Y: 20"));
}

TEST_F(MagnifierWindowTest, WithoutAScreenToReadFreezeAndDefaultSizeAreGreyed) {
  frmMagnifier w;
  w.startUp(QStringLiteral("wayland"));
  w.show();
  EXPECT_FALSE(menuItem(w, QStringLiteral("&Freeze"))->isEnabled());
  EXPECT_FALSE(menuItem(w, QStringLiteral("&Default size"))->isEnabled());
  EXPECT_TRUE(menuItem(w, QStringLiteral("E&xit"))->isEnabled()) << "a command that needs no view";
  frmMagnifier readable;
  readable.startUp();
  EXPECT_TRUE(menuItem(readable, QStringLiteral("&Freeze"))->isEnabled());
  EXPECT_TRUE(menuItem(readable, QStringLiteral("&Default size"))->isEnabled());
}

TEST_F(MagnifierWindowTest, ANonNumericZoomStopsTheView) {
  frmMagnifier w;
  w.startUp();
  w.show();
  w.Timer1_Timer({1, 2});
  w.Text2->setText(QStringLiteral("x"));
  w.Timer1_Timer({30, 40});
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Mouse Coordinates: X: 1, Y: 2"));
  w.Text1->setText(QStringLiteral("200"));
  w.Timer1_Timer({30, 40});
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Mouse Coordinates: X: 30, Y: 40"));
}

TEST_F(MagnifierWindowTest, DraggingAThumbSetsBothZoomsButArrowsDoNot) {
  frmMagnifier w;
  w.startUp();
  w.show();
  w.HScroll1->setSliderDown(true);
  w.HScroll1->setSliderPosition(250);
  w.HScroll1->setSliderDown(false);
  EXPECT_EQ(w.Text1->text(), QStringLiteral("250"));
  EXPECT_EQ(w.VScroll1->value(), 250);
  w.VScroll1->setSliderDown(true);
  w.VScroll1->setSliderPosition(1);
  w.VScroll1->setSliderDown(false);
  EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));
  EXPECT_EQ(w.HScroll1->value(), 250) << "the horizontal bar refuses 1";
  w.HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(w.Text1->text(), QStringLiteral("1")) << "a click on the track moves the bar alone";
}

TEST_F(MagnifierWindowTest, AFailedSaveIsReportedAndTheProgramStillCloses) {
  QDir(folder()).mkdir(QStringLiteral("Magnifier.ini"));
  frmMagnifier w;
  w.startUp();
  prompts().clear();
  w.show();
  w.close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_TRUE(prompts().messages[0].text.contains(
      QStringLiteral("The error was probably triggered for the following reason : ")));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(MagnifierWindowTest, ExitClosesTheWindow) {
  frmMagnifier w;
  w.startUp();
  w.show();
  menuItem(w, QStringLiteral("E&xit"))->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(QFileInfo::exists(path("Magnifier.ini")));
}

}  // namespace
}  // namespace vh::magnifier
