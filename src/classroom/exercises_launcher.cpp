// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/exercises_launcher.h"

#include "classroom/file_name.h"
#include "classroom/picture_export.h"
#include "exercises/exercises_window.h"
#include "window/form_didi.h"
#include "toolkit/form.h"
#include "window/window_case.h"
#include "exercises/worksheet.h"
#include "platform/printing.h"
#ifdef Q_OS_WASM
#include "platform/learning_platform.h"
#endif

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QRandomGenerator>
#include <QRect>

#include <cmath>

namespace lumetra::classroom {

ExercisesLauncher::ExercisesLauncher(TFormDidi &form, const PictureExport &pictures)
    : form_(form), pictures_(pictures)
{
}

ExercisesLauncher::~ExercisesLauncher()
{
    delete exercises_;
}

void ExercisesLauncher::Show(std::optional<int> taskSet, unsigned taskKinds)
{
    const bool first = !exercises_;
    if (first) {
        exercises_ = new ExercisesWindow(form_.widget());
        exercises_->ShowSituation = [this](const lumetra::cases::Case &c) {
            lumetra::cases::applyCase(form_, c);
        };
        exercises_->SaveTaskSet = [this] {
            if (SaveTaskSet)
                SaveTaskSet();
        };
        exercises_->PrintWorksheet = [this] { PrintWorksheet(); };
        // The window stays off the picture where it can.
        exercises_->KeepClear = [this] {
            QWidget *picture = form_.Image_Auge->widget();
            return QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size());
        };
        exercises_->SetTextFont(toolkit::WindowFont(20)); // a little smaller than the window's captions, at any zoom
#ifdef Q_OS_WASM
        // In a school's learning platform each checked task goes to it, after its feedback.
        if (platform::learning::CurrentStatus() != platform::learning::Status::None)
            exercises_->ReportSitting = [this](const ExercisesWindow::SittingReport &r) {
                using platform::learning::SittingStatus;
                const SittingStatus status = !r.passed ? SittingStatus::Incomplete
                                             : *r.passed ? SittingStatus::Passed
                                                         : SittingStatus::Failed;
                // A platform given up later, once the report was tried, says so then.
                const auto notRecorded = [this] { exercises_->ShowNotRecorded(); };
                if (!platform::learning::Report(r.right, r.tasks, status, r.resume, notRecorded))
                    notRecorded();
            };
        // Outside a platform a teacher makes a package of the open set for the school's one.
        else if (platform::learning::CanSavePackage())
            exercises_->OfferLearningPackage([this](const lumetra::exercises::SittingRules &rules,
                                                    std::function<void(bool)> done) {
                const int set = exercises_->TaskSetNumber();
                const unsigned kinds = exercises_->TaskKindsOfSet();
                QStringList names;
                if (kinds != lumetra::exercises::kAllTaskKinds)
                    for (std::size_t k = 0; k < lumetra::cases::kTaskKindNames.size(); ++k)
                        if (kinds & (1u << k))
                            names << QLatin1String(lumetra::cases::kTaskKindNames[k]);
                const QString title = QCoreApplication::translate("Exercises", "Aufgabenblatt %1")
                                          .arg(lumetra::exercises::taskSetName(set, kinds));
                platform::learning::PackageRequest request;
                request.set = set;
                request.kinds = names.join(QLatin1Char(','));
                request.passMark = rules.passMark;
                request.solutions = rules.solutions;
                request.answerKeys = rules.answerKeys;
                request.retries = rules.retries;
                // The platform lists the activity to the students: without answer keys its
                // title does not name the set, whose number opens the keys outside.
                request.title = rules.answerKeys ? QStringLiteral("Lumetra: ") + title
                                                 : QCoreApplication::translate("Exercises", "Lumetra: Test");
                request.fileName = QStringLiteral("Lumetra-%1-scorm12.zip").arg(fileNameBase(title));
                platform::learning::SavePackage(request, std::move(done));
            });
#endif
    }
    // Opened the first time, the set last worked on comes back with its progress;
    // else a set drawn at random.
#ifdef Q_OS_WASM
    // A package launched by a learning platform names its set and rules in its launch
    // data, which wins over the set of the page's address.
    std::optional<lumetra::exercises::PackageLaunch> launch;
    bool launchRefused = false;
    const auto platformStatus = first ? platform::learning::CurrentStatus() : platform::learning::Status::None;
    if (taskSet && platformStatus != platform::learning::Status::None) {
        launch = lumetra::exercises::readPackageLaunch(platform::learning::LaunchData(), &launchRefused);
        if (launch) {
            taskSet = launch->set;
            taskKinds = launch->kinds;
        }
    }
#endif
    if (taskSet && !exercises_->TaskSetKept()) {
        exercises_->OpenTaskSet(*taskSet, taskKinds);
#ifdef Q_OS_WASM
        // The set a learning platform launched goes on from where the student left it
        // there (and starts afresh without that), never from this computer's progress.
        if (first) {
            const auto status = platformStatus;
            if (status != platform::learning::Status::None) {
                // The platform grades the set it launched: that set stays.
                exercises_->KeepTaskSet();
                // Its rules: the package's; a package made before it carried them allows
                // everything and passes at the platform's mastery score (else half the set);
                // damaged launch data, or a platform that tells nothing, allows nothing.
                const int tasks = int(exercises_->Tasks().size());
                lumetra::exercises::SittingRules rules;
                if (launch) {
                    rules = launch->rules;
                } else if (launchRefused || status == platform::learning::Status::Failing) {
                    rules = lumetra::exercises::rulesWhenRefused(tasks);
                } else {
                    bool ok = false;
                    const double mastery = platform::learning::MasteryScore().toDouble(&ok);
                    rules.passMark = ok ? int(std::ceil(mastery)) : exercises_->PassMark();
                }
                exercises_->GradeSitting(rules);
                exercises_->ResumeSitting(platform::learning::ResumeState());
            }
            if (status == platform::learning::Status::Failing)
                exercises_->ShowNotRecorded();
        }
#endif
    } else if (first) {
        if (const auto kept = ExercisesWindow::LastKeptTaskSet())
            exercises_->OpenTaskSet(kept->number, kept->kinds);
        else
            exercises_->OpenTaskSet(
                int(QRandomGenerator::global()->bounded(lumetra::exercises::kFirstTaskSet, lumetra::exercises::kLastTaskSet + 1)));
    }
    exercises_->SetTextFont(toolkit::WindowFont(20)); // a little smaller than the window's captions, at any zoom
    // A message that waits for its OK (the start message, a case's note) is read
    // first: the exercises come up once it is closed.
    if (QWidget *message = QApplication::activeModalWidget()) {
        const auto later = [this] { Show(); };
        if (auto *dialog = qobject_cast<QDialog *>(message))
            QObject::connect(dialog, &QDialog::finished, exercises_, later, Qt::QueuedConnection);
        else
            QObject::connect(message, &QObject::destroyed, exercises_, later, Qt::QueuedConnection);
        return;
    }
    if (!exercises_->isVisible()) {
        exercises_->show();
        exercises_->PlaceBesideMainWindow();
    }
    exercises_->raise();
    exercises_->activateWindow();
}

// "Arbeitsblatt drucken …": a menu of the task set's documents (the worksheet, the
// short answers, the worked solutions); the one chosen is printed on its own, on A4
// portrait pages (in the page downloaded as a PDF: "Arbeitsblatt-4711.pdf" …).
void ExercisesLauncher::PrintWorksheet()
{
    // A graded sitting without answer keys prints nothing: every sheet names its set.
    if (!exercises_ || !exercises_->SetMayBeNamed())
        return;
    popUpWorksheetMenu(exercises_, [this](WorksheetDocument document) {
        if (!exercises_)
            return;
        PrintJob job = worksheetPrintJob(exercises_->TaskSetNumber(), exercises_->Tasks(), document);
        job.window = exercises_;
        job.setUpPrinter = pictures_.SetUpPrinter;
        platform::print(job);
    });
}

std::optional<ExercisesLauncher::OpenTaskSet> ExercisesLauncher::OpenSet() const
{
    // A sitting without answer keys names its set nowhere (a saved case or link would).
    if (!exercises_ || !exercises_->isVisible() || !exercises_->SetMayBeNamed())
        return std::nullopt;
    const unsigned kinds = exercises_->TaskKindsOfSet();
    return OpenTaskSet{exercises_->TaskSetNumber(), kinds == lumetra::exercises::kAllTaskKinds ? 0u : kinds};
}

void ExercisesLauncher::Retranslate()
{
    if (exercises_)
        exercises_->Retranslate();
}

} // namespace lumetra::classroom
