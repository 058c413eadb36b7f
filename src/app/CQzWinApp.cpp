#include "app/CQzWinApp.h"

#include "app/AppHooks.h"
#include "app/AppIds.h"
#include "app/CAboutDlg.h"
#include "app/CFirstScreen.h"
#include "app/CMainFrame.h"
#include "app/CQzDoc.h"
#include "app/CommandLine.h"
#include "app/ManualFiles.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "framework/core/DataFolder.h"
#include "framework/core/Format.h"
#include "framework/core/TextFile.h"
#include "framework/print/PrintInfo.h"
#include "framework/print/PrintService.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Window.h"

#include <cstdio>
#include <iostream>

CQzWinApp::CQzWinApp() : m_settings(fw::Settings::DefaultPath())
{
    // Whatever the user does that changes what the project would save marks it, in any window.
    fw::WatchDocumentChanges([] { return kolv::file::WriteProjectBytes(theApp()); });
}

CQzWinApp::~CQzWinApp()
{
    fw::WatchDocumentChanges({});
    // The project windows go before the main window they sit on.
    m_doc.reset();
    m_frame.reset();
}

int CQzWinApp::ExitCodeOf(StartResult result)
{
    switch (result) {
    case StartResult::ExitFirstScreen: return kExitCodeFirstScreen;
    case StartResult::Failed: return 1;
    default: return 0;
    }
}

bool CQzWinApp::PreTranslateMessage(CSplashWnd::Input input) { return CSplashWnd::FilterMessage(input); }

CQzWinApp::StartResult CQzWinApp::InitInstance(const CCommandLineInfo& cmdInfo)
{
    const bool printing =
        cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrint || cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo;
    CSplashWnd::EnableSplash(cmdInfo.m_bShowSplash && !printing);

    // Embedding, automation and the registration of a server have no
    // counterpart here: no window, and the program ends.
    if (cmdInfo.m_bRunEmbedded || cmdInfo.m_bRunAutomated ||
        cmdInfo.m_nShellCommand == CCommandLineInfo::AppRegister ||
        cmdInfo.m_nShellCommand == CCommandLineInfo::AppUnregister)
        return StartResult::EndNow;

    // The design state looked for its data folder when it was built, before
    // anything could be shown; its messages come now.
    theApp();
    ShowDataFolderMessages();
    // F1 on every window and dialog, and the Help menu, open their pages here.
    fw::SetHelpTopicHandler(OpenHelpTopic);

    m_settings.Load();
    m_recent.Load(m_settings.Ini());

    // The first screen comes before the main window exists.
    {
        CFirstScreen first;
        first.DoModal();
        if (first.m_choice == CFirstScreen::kExit) return StartResult::ExitFirstScreen;
    }

    m_frame = std::make_unique<CMainFrame>(*this);
    if (!m_frame->OnCreate()) return StartResult::Failed;

    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrint ||
        cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
        return PrintFromCommandLine(cmdInfo);

    m_frame->ShowWindow(fw::SW_SHOWMAXIMIZED);
    m_frame->UpdateWindow();

    // A project given on the command line (or by the file manager) opens
    // in the running program as File > Open would: a file that cannot be
    // read is told over the main window, and the program stays. The
    // splash goes first, so that the message is not under it and its
    // first press is not taken by it. A new document is not asked for:
    // without a file the program starts with none.
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen) {
        CSplashWnd::HideSplash();
        OpenDocumentFile(cmdInfo.m_strFileName);
    }
    return StartResult::Run;
}

CQzWinApp::StartResult CQzWinApp::PrintFromCommandLine(const CCommandLineInfo& cmdInfo)
{
    if (!OpenDocumentFile(cmdInfo.m_strFileName)) return StartResult::Failed;
    bool printed = false;
    if (const auto& print = GetAppHooks().printReportDirect)
        printed = print(cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo ? cmdInfo.m_strPrinterName : "");
    else
        std::cerr << "kolv: the printed report is not available in this version; nothing was printed.\n";
    CloseDocument(false);
    return printed ? StartResult::EndNow : StartResult::Failed;
}

void CQzWinApp::ShowDataFolderMessages()
{
    CQzApp& app = theApp();
    for (const std::string& message : app.m_dataFolderMessages) fw::AfxMessageBox(message, fw::MB_OK | fw::MB_ICONERROR);
    app.m_dataFolderMessages.clear();
}

void CQzWinApp::ProjectStateChanged()
{
    if (m_frame) m_frame->UpdateForProjectState();
}

void CQzWinApp::SaveSettings()
{
    m_recent.Save(m_settings.Ini());
    if (const fw::FileResult saved = m_settings.Save(); !saved)
        std::cerr << "kolv: the settings could not be written: " << saved.message << '\n';
}

void CQzWinApp::AddToRecentFiles(const std::string& path)
{
    m_recent.Add(path);
    SaveSettings();
}

void CQzWinApp::OnFileNew()
{
    if (m_doc) return; // New is enabled only while no project is open
    CQzApp& app = theApp();
    app.ResetToDefaults();
    ShowDataFolderMessages();
    m_doc = std::make_unique<CQzDoc>(app, m_frame.get());
    m_doc->SetTitle(fw::Format("KOLV%d", ++m_untitledCount));
    if (!m_doc->OnNewDocument()) {
        m_doc.reset();
        ProjectStateChanged();
        return;
    }
    // The program manager has been built already and saw the variant as -1.
    if (app.m_unitLabelVariant == UNIT_LABELS_UNREAD) ReadUnitLabelFile();
    ProjectStateChanged();
}

void CQzWinApp::ReadUnitLabelFile()
{
    CQzApp& app = theApp();
    const std::optional<std::string> line =
        fw::ReadFirstLineRaw(fw::JoinDataPath(app.m_dataFolder, kolv::file::kUnitLabelFileName));
    if (!line) return; // reported on stderr; the variant stays unread
    // At most nine characters of the line, without its line end.
    std::string text = line->substr(0, 9);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    int variant = UNIT_LABELS_UNREAD;
    // Only a variant the program knows is taken: any other value would go
    // into the next saved project, which an open then refuses.
    if (std::sscanf(text.c_str(), "%d", &variant) == 1 && variant >= UNIT_LABELS_UNREAD &&
        variant <= UNIT_LABELS_ASIAN_PACIFIC)
        app.m_unitLabelVariant = variant;
}

void CQzWinApp::OnFileOpen()
{
    if (m_doc) return;
    fw::FileDialogRequest request;
    request.filter = CQzDoc::kFilter;
    request.defaultExtension = CQzDoc::kExtension;
    request.owner = m_frame.get();
    if (std::optional<std::string> path = fw::GetOpenFileName(request)) OpenDocumentFile(*path);
}

void CQzWinApp::OnOpenRecentFile(std::size_t index)
{
    if (index >= m_recent.Size()) return;
    const std::string path = m_recent.Entries()[index];
    // A listed file that cannot be opened any more leaves the list.
    if (!OpenDocumentFile(path)) {
        m_recent.Remove(path);
        SaveSettings();
        ProjectStateChanged();
    }
}

bool CQzWinApp::OpenDocumentFile(const std::string& path)
{
    if (m_doc) {
        if (fw::RecentFileList::Canonical(m_doc->GetPathName()) == fw::RecentFileList::Canonical(path)) return true;
        if (!CloseDocument(true)) return false;
    }
    auto doc = std::make_unique<CQzDoc>(theApp(), m_frame.get());
    if (!doc->OnOpenDocument(path)) return false;
    m_doc = std::move(doc);
    AddToRecentFiles(path);
    ProjectStateChanged();
    return true;
}

bool CQzWinApp::CloseDocument(bool askToSave)
{
    if (!m_doc) return true;
    if (askToSave && !m_doc->SaveModified()) return false;
    m_doc->OnCloseDocument();
    m_doc.reset();
    ProjectStateChanged();
    return true;
}

void CQzWinApp::OnFileClose() { CloseDocument(true); }

void CQzWinApp::OnFileSave()
{
    if (m_doc && m_doc->DoFileSave()) AddToRecentFiles(m_doc->GetPathName());
    ProjectStateChanged();
}

void CQzWinApp::OnFileSaveAs()
{
    if (m_doc && m_doc->DoSave({})) AddToRecentFiles(m_doc->GetPathName());
    ProjectStateChanged();
}

bool CQzWinApp::OnUpdateFileSave() const { return m_doc && m_doc->HasProjectWindows(); }

void CQzWinApp::OnFilePrint(bool preview)
{
    if (!m_doc) return; // the main frame's empty handlers
    const auto& print = GetAppHooks().printReport;
    if (!print) {
        fw::AfxMessageBox("The printed report is not available in this version of KOLV.", fw::MB_OK);
        return;
    }
    print(preview);
}

void CQzWinApp::OnFilePrintSetup() { (void)fw::GetPrintService().PrintSetup(); }

void CQzWinApp::OnAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CQzWinApp::OnAppExit()
{
    if (!CloseDocument(true)) return;
    SaveSettings();
    CSplashWnd::HideSplash();
    if (m_frame && m_frame->IsCreated()) m_frame->DestroyWindow();
}
