// The window's construction and creation, the upper chart's click and the folder's file list.
#include "Tmainform.h"

#include "Anchors.h"
#include "DisplayText.h"
#include "EnterPressesButton.h"
#include "Exceptions.h"
#include "FileSearch.h"
#include "TApplication.h"
#include "TPointSeries.h"

#include <QCloseEvent>
#include <QListWidgetItem>

#include <initializer_list>

namespace {

// The folder box holds this until creation empties it; it must not be empty, so that the
// emptying is a change and fills the file list.
constexpr const char* DesignFolder = "/";
constexpr const char* StatFilesMask = "*.stat";
// Where the form was designed to open; the window manager may place it elsewhere.
constexpr QPoint DesignPosition(246, 161);

// The pages are laid out by the tab widget only when it first shows; their children are
// anchored against the page's size in the form's design.
constexpr QSize DesignPageSize(447, 429);

// A listed entry: the name as shown, and the name's bytes as the file system gave them,
// which the shown text cannot always give back (names in code page 1251).
constexpr int NameBytesRole = Qt::UserRole;

// The file list sorts ignoring letter case; names equal in that sense keep a fixed order
// by their exact text, and names shown alike by their bytes, so the order never depends
// on the order of the folder's listing.
class TFileListItem : public QListWidgetItem {
public:
    explicit TFileListItem(const std::string& name)
        : QListWidgetItem(QString::fromStdString(DisplayText(name)))
    {
        setData(NameBytesRole, QByteArray::fromStdString(name));
    }

    bool operator<(const QListWidgetItem& other) const override
    {
        if (const int folded = text().compare(other.text(), Qt::CaseInsensitive); folded != 0)
            return folded < 0;
        if (const int exact = text().compare(other.text()); exact != 0)
            return exact < 0;
        return data(NameBytesRole).toByteArray() < other.data(NameBytesRole).toByteArray();
    }
};

}  // namespace

TMainFormComponents::TMainFormComponents(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    move(DesignPosition);
    CreateSeries();
    SetAnchors();
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{btAnalyze, bbDestStart, sbNext, sbStop})
        PressOnEnter(button);
    // Set before the handlers are bound, as loading the form would: the design-time
    // folder is never listed.
    DirEdit->SetInitialDir(DesignFolder);
    DirEdit->SetText(DesignFolder);
}

// The components come first (the base), then the trend buffers (members).
TMainForm::TMainForm(QWidget* parent) : TMainFormComponents(parent)
{
    BindEvents();
}

TMainForm::~TMainForm() = default;

void TMainFormComponents::SetAnchors()
{
    ::SetAnchors(btAnalyze, akTop | akRight);
    ::SetAnchors(DirEdit, akLeft | akTop | akRight);
    ::SetAnchors(TabShits, akLeft | akTop | akRight | akBottom);
    // The graph page's charts are aligned: the lower one to the page's bottom, at its
    // height, the upper one to the rest. Anchors give exactly that: on a page lower than
    // the lower chart, its top is cut, never its time axis.
    tsGraph->resize(DesignPageSize);
    ::SetAnchors(Chart, akLeft | akTop | akRight | akBottom);
    ::SetAnchors(Chart2, akLeft | akRight | akBottom);
    tsPeriodResearch->resize(DesignPageSize);
    ::SetAnchors(chDistr, akLeft | akTop | akRight | akBottom);
    ::SetAnchors(Panel1, akLeft | akBottom);
    // lbFilesList has no anchors: it keeps its place and size.
}

void TMainForm::BindEvents()
{
    const auto bind = [this](auto* sender, auto signal, void (TMainForm::*handler)(QObject*)) {
        connect(sender, signal, this, [this, sender, handler] {
            Application->Guard([&] { (this->*handler)(sender); });
        });
    };
    bind(DirEdit, &TDirectoryEdit::OnChange, &TMainForm::DirEditChange);
    bind(btAnalyze, &QPushButton::clicked, &TMainForm::btAnalyzeClick);
    bind(bbDestStart, &QPushButton::clicked, &TMainForm::bbDestStartClick);
    bind(sbStop, &QToolButton::clicked, &TMainForm::sbStopClick);
    bind(chDistr, &TChart::clicked, &TMainForm::chDistrClick);
    bind(Chart, &TChart::clicked, &TMainForm::ChartClick);
}

void TMainForm::FormCreate(QObject* /*Sender*/)
{
    // Hidden and disabled: a hidden tab alone is still reached by Ctrl+Tab and the arrows.
    // Disabling the tab disables its page too; the page's controls keep working, only
    // the tab is out of reach.
    const int studyPage = TabShits->indexOf(tsPeriodResearch);
    TabShits->setTabVisible(studyPage, false);
    TabShits->setTabEnabled(studyPage, false);
    tsPeriodResearch->setEnabled(true);
    DirEdit->SetInitialDir("");
    DirEdit->SetText("");
}

void TMainForm::ChartClick(QObject* /*Sender*/)
{
    srSpeed->SetActive(!srSpeed->Active());
}

void TMainForm::DirEditChange(QObject* /*Sender*/)
{
    ++FileListGeneration;
    lbFilesList->clear();
    const std::string pattern = DirEdit->Text() + PathDelimiter + StatFilesMask;
    TSearchRec rec;
    int found = FindFirst(pattern, faAnyFile, rec);
    while (found == 0) {
        lbFilesList->addItem(new TFileListItem(rec.Name));
        found = FindNext(rec);
    }
    FindClose(rec);
}

std::string TMainForm::ListedFilePath(int index) const
{
    const QListWidgetItem* item = lbFilesList->item(index);
    if (item == nullptr)
        throw EStringListError(index);
    const QByteArray name = item->data(NameBytesRole).toByteArray();
    return DirEdit->Text() + PathDelimiter + name.toStdString();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    Closing = true;
    event->accept();
}
