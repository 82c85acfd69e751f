#include "text_tool/frame/workbench_settings.h"

#include <QDir>

#include "common/platform/system/suite_paths.h"

namespace vh::workbench {

WorkbenchSettings::WorkbenchSettings() : lines_(kSettingsLines) {
  using T = SettingType;
  // A document window on a black ground with black text cannot be read:
  // white until the user chooses a colour.
  lines_.declare(line::DocumentBackColour, T::Int32, qint64(kWhite));
  lines_.declare(line::DefaultFontName, T::Text, QStringLiteral("Verdana"));
  lines_.declare(line::DefaultFontSize, T::Int16, 10);
  lines_.declareRange(line::OverwriteTop, line::OverwriteHeight, T::Int32, 0);
  lines_.declare(line::NoExtendedFileInterface, T::Int16, 0);
  lines_.declare(line::BackupInterval, T::Int16, 0);
  lines_.declare(line::DeleteBackupsAtExit, T::Int16, 1);
  lines_.declare(line::SuperscriptOffset, T::Int16, 0);
  lines_.declare(line::TextArrayFile, T::Text, QStringLiteral("VH_Workbench.tar"));
  lines_.declare(line::DeletionColour, T::Int32, 0);
  lines_.declare(line::AutoCorrectPunctuation, T::Text);
  lines_.declare(line::OutlineWidth, T::Int32, 0);
  lines_.declare(line::OutlineWidthTwo, T::Int32, 0);
  lines_.declare(line::BrowserFromWebList, T::Text);
  lines_.declare(line::BrowserProgram, T::Text);
  lines_.declare(line::BriefHelpChoice, T::Int16, 0);
  lines_.declare(line::BackupFolder, T::Text);
  lines_.declare(line::BackupFolderTwin, T::Text);
  lines_.declareTwin(line::BackupFolder, line::BackupFolderTwin);
  lines_.declare(line::TabWidth, T::Single, 0);
  lines_.declare(line::Reserved147, T::Int16, 0);
  lines_.declare(line::AutoReloadArgument, T::Text);
  for (int l : {line::MainLeft, line::MainTop, line::MainWidth, line::MainHeight}) lines_.declare(l, T::Int32, 0);
  lines_.declare(line::FileDialogFolder, T::Text);
  for (int l = line::FileDialogTop; l <= line::FileDialogWidth; ++l) lines_.declare(l, T::Int32, 0);
  lines_.declare(line::FileDialogFontName, T::Text);
  lines_.declare(line::FileDialogFontSize, T::Int16, 0);
  lines_.declare(line::FileDialogSplitter, T::Int16, 0);
  lines_.declare(line::SimpleFileList, T::Int16, 0);
  lines_.declare(line::FullListScreen, T::Int16, 0);
  lines_.declare(line::DayFirstDates, T::Int16, 1);
  lines_.declare(line::TwentyFourHourTimes, T::Int16, 1);
  lines_.declare(line::SavedPatternIndex, T::Int16, 0);
  lines_.declare(line::DefaultDirectory, T::Text);
  for (int l : {line::ToolbarButtonSize, line::ShowOfficeFiles, line::ShowTextFiles, line::ShowPdfFiles,
                line::ShowImageFiles, line::IndividualIcons, line::CheckUnicodeNames, line::ListCheckBoxes,
                line::ShowHtmlFiles})
    lines_.declare(l, T::Int16, 0);
  lines_.declare(line::LeftOffsetPlain, T::Int16, 0);
  lines_.declare(line::LeftOffsetOutline, T::Int16, 0);
  for (int l = line::LoadListLeft; l <= line::LoadListHeight; ++l) lines_.declare(l, T::Int32, 0);
  lines_.declareRange(line::MiniTextsTop, line::MiniTextsHeight, T::Int32, 0);
  lines_.declare(line::MiniTextsFolder, T::Text, QString());
  lines_.declare(line::QuickFindText, T::Text);
  lines_.declare(line::TextMacroFile, T::Text);
  for (int l : {line::LoadedFilesPanelShown, line::ConfirmExit, line::AutoReloadMode, line::SideBarShown,
                line::LoadListLong, line::ConvertQuotesOnRtfLoad, line::ShowInfoAfterSaving, line::ConfirmNoSave,
                line::ColoursFlipped, line::ToolbarShown, line::DisplayButtonsInColour, line::WindowsTenStyle,
                line::StartWithEmptyText, line::UseControlFont, line::TextRightMargin})
    lines_.declare(l, T::Int16, 0);
  lines_.declare(line::TopicalListFile, T::Text);
  lines_.declare(line::TopicalMaximised, T::Int16, 0);
  lines_.declare(line::TopicalFontSize, T::Int16, 0);
  lines_.declare(line::TopicalFontName, T::Text);
  lines_.declareRange(line::TopicalTop, line::TopicalHeight, T::Int32, 0);
  lines_.declare(line::TopicalNameOnly, T::Int16, 0);
  lines_.declare(line::TopicalSplitH, T::Int32, 0);
  lines_.declareRange(line::TopicalColumn1, line::TopicalColumn4, T::Int32, 0);
  lines_.declare(line::TopicalBarStep, T::Int16, 0);
  lines_.declare(line::TopicalSplitV, T::Int32, 0);
  lines_.declare(line::TopicalNoteZoom, T::Int16, 0);
  lines_.declare(line::SideBarFontName, T::Text);
  lines_.declare(line::SideBarFontSize, T::Int16, 0);
  lines_.declare(line::SideBarFontBold, T::Int16, 0);
  lines_.declareRange(line::PickerLeft, line::PickerHeight, T::Int32, 0);
  lines_.declare(line::PickerSplitter, T::Int32, 0);
  lines_.declare(line::TopicalListColour, T::Int32, 0);
  lines_.declare(line::TopicalPreview, T::Int16, 0);
  lines_.declare(line::ColourWindowFore, T::Int32, 0);
  lines_.declare(line::ColourWindowBack, T::Int32, qint64(kWhite));
  lines_.declare(line::ReturnPassword, T::Text);
  lines_.declare(line::WindowSizeChoice, T::Int16, 0);
  lines_.declare(line::WallpaperStretch, T::Int16, 0);
  lines_.declare(line::WallpaperFile, T::Text);
  lines_.declare(line::MenuFontName, T::Text);
  lines_.declare(line::MenuFontSize, T::Int16, 0);
  lines_.declare(line::MenuFontBold, T::Int16, 0);
  lines_.declare(line::ControlFontName, T::Text);
  lines_.declare(line::ControlFontSize, T::Int16, 0);
  lines_.declare(line::ControlFontBold, T::Int16, 0);
  lines_.declare(line::ButtonColour, T::Int32, -1);
  lines_.declare(line::AutoReloadListFile, T::Text,
                 QDir(programFolder()).filePath(QStringLiteral("VH_Workbench_AutoReload.lst")));
  lines_.declare(line::BackupFoldersList, T::Text);
  lines_.declare(line::RulerUnit, T::Int16, 1440);
  lines_.declare(line::InputWordListFile, T::Text);
  lines_.declare(line::StopWordListFile, T::Text);
  for (int l : {line::UseStopWordList, line::UseInputWordList, line::WordListFileName, line::KeepPunctuation,
                line::HeedCase, line::ClusterRemovePunctuation, line::ClusterAllTexts})
    lines_.declare(l, T::Int16, 0);
  lines_.declare(line::CommentMark, T::Text);
  lines_.declare(line::CommentMarkTwin, T::Text);
  lines_.declareTwin(line::CommentMark, line::CommentMarkTwin);
  lines_.declare(line::WordListPunctuation, T::Text, QStringLiteral(".,;:!?\"()[]{}"));
  lines_.declare(line::ClusterLength, T::Int16, 3);
  lines_.declare(line::HeldListFile, T::Text);
  lines_.declare(line::HeldListFontName, T::Text);
  lines_.declare(line::HeldListFontSize, T::Int16, 0);
  for (int l = line::HeldListTop; l <= line::HeldListHeight; ++l) lines_.declare(l, T::Int32, 0);
  lines_.declare(line::SearchCompare, T::Int16, 1);
  lines_.declare(line::TagColour, T::Int32, 255);
  lines_.declare(line::UseTagColour, T::Int16, 0);
  lines_.declare(line::TaggingMode, T::Int16, 1);
  lines_.declare(line::TagInputKind, T::Int16, 1);
  lines_.declare(line::StoredTag, T::Text);
  lines_.declare(line::TagWordListFile, T::Text);
  lines_.declare(line::TagListFile, T::Text);
  lines_.declare(line::MacroFile, T::Text, QDir(programFolder()).filePath(QStringLiteral("_Temp_Macro.mcf")));
  lines_.declare(line::OpenWithListFile, T::Text, QDir(programFolder()).filePath(QStringLiteral("OpenFilePrograms.lst")));
  lines_.declare(line::OpenWithHeight, T::Int32, 0);
  lines_.declare(line::WebListFile, T::Text);
  lines_.declare(line::WebListBrowser2, T::Text);
  lines_.declare(line::WebListBrowser3, T::Text);
  lines_.declare(line::WebListBrowserChoice, T::Int16, 0);
  lines_.declareRange(line::WebListTop, line::WebListWidth, T::Int32, 0);
  lines_.declareRange(line::OfficeAccess, line::OfficeWord, T::Text);
  lines_.declare(line::LoadedFilesColour, T::Int32, 0);
  lines_.declare(line::LoadedFilesSize, T::Int16, 0);
  lines_.declare(line::LoadedFilesPosition, T::Int16, 0);
  lines_.declare(line::LoadedFilesFontName, T::Text);
  lines_.declareRange(line::LoadedFilesFontSize, line::LoadedFilesColumn3, T::Int16, 0);
  lines_.declare(line::CustomListFile, T::Text);
  lines_.declare(line::CustomListFileTwin, T::Text);
  lines_.declareTwin(line::CustomListFile, line::CustomListFileTwin);
  lines_.declareRange(line::CustomPanelTop, line::CustomPanelWidth, T::Int32, 0);
  lines_.declareRange(line::CustomGrid1Row, line::CustomGrid2Row, T::Int16, 0);
  for (int l : {line::ConfirmMacroSteps, line::AutoSaveMacro, line::ConfirmMacroStart}) lines_.declare(l, T::Int16, 0);
  lines_.declare(line::PunctuationToBlanks, T::Text, QStringLiteral(".,;:!?\"()[]{}"));
  lines_.declare(line::PunctuationToUnderscores, T::Text);
  lines_.declare(line::LoadListSplitter, T::Int32, 0);
}

void WorkbenchSettings::applyStartValues() {
  lines_.setValue(line::NoExtendedFileInterface, 0);
  lines_.setValue(line::DeleteBackupsAtExit, 1);
  lines_.setValue(line::Reserved147, 0);
  lines_.setValue(line::AutoReloadArgument, QString());
  lines_.setValue(line::AutoReloadMode, 0);
  lines_.setValue(line::RulerUnit, 1440);
  lines_.setValue(line::ColoursFlipped, 0);
  // Searches ignore letter case at every start.
  lines_.setValue(line::SearchCompare, 1);
  if (text(line::DefaultFontName).isEmpty()) lines_.setValue(line::DefaultFontName, QStringLiteral("Verdana"));
  if (number(line::DefaultFontSize) < 6) lines_.setValue(line::DefaultFontSize, 10);
  for (int l : {line::OutlineWidth, line::OutlineWidthTwo})
    if (number(l) < 2400) lines_.setValue(l, 2400);
  // Double quote, apostrophe, grave and acute accent, then "!?.:,;-_".
  if (text(line::AutoCorrectPunctuation).isEmpty())
    lines_.setValue(line::AutoCorrectPunctuation, QString::fromUtf8("\"'`\u00B4!?.:,;-_"));
}

}  // namespace vh::workbench
