#pragma once
// The program as an analysis window sees it, without a main window: the person, partner,
// group and settings of an application state, child windows shown on their own and kept
// in a list, and a record of every print request and partner question.

#include "core/AppState.h"
#include "core/ui/AnalysisHost.h"
#include "core/ui/TSuperForm.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FakeAnalysisHost : public core::ui::AnalysisHost, public core::ui::AnalysisRegistry {
public:
    explicit FakeAnalysisHost(core::AppState& state) : state_(state) {}
    ~FakeAnalysisHost() override {
        for (const QPointer<QWidget>& child : children_)
            delete child.data();
    }

    // What was asked, in order: "AddChild <class>", "Print <class>", "RequirePartner",
    // "RequireGroup".
    std::vector<std::string> calls;
    // Runs instead of a print dialog when a window asks to be printed.
    std::function<void(core::ui::TSuperForm&)> onPrint;
    // Commands the windows of a library registered, by name.
    std::map<QString, std::function<void()>> commands;
    std::vector<PrinterSetupStep> printerSetupSteps;
    std::vector<std::function<void()>> personChangedSteps;
    std::map<QString, QString> unavailableHints;

    void AddChild(QWidget* window) override {
        calls.push_back(std::string("AddChild ") + window->metaObject()->className());
        children_.push_back(window);
        window->show();
    }
    std::vector<QWidget*> Children() const override {
        std::vector<QWidget*> open;
        for (const QPointer<QWidget>& child : children_)
            if (child)
                open.push_back(child.data());
        return open;
    }
    void CloseChildrenOfClass(const char* className) override {
        for (QWidget* child : Children())
            if (child->inherits(className))
                child->close();
    }
    void PrintWindow(core::ui::TSuperForm& window) override {
        calls.push_back(std::string("Print ") + window.metaObject()->className());
        if (onPrint)
            onPrint(window);
    }
    bool RequirePartner() override {
        calls.push_back("RequirePartner");
        return state_.currentPartner != nullptr;
    }
    bool RequireGroup() override {
        calls.push_back("RequireGroup");
        return state_.currentGroup.Count() > 0;
    }
    const persons::TPerson* CurrentPerson() const override {
        return state_.currentPerson ? &*state_.currentPerson : nullptr;
    }
    const persons::TPerson* CurrentPartner() const override { return state_.currentPartner; }
    const persons::TGruppe& CurrentGroup() const override { return state_.currentGroup; }
    const core::Settings& CurrentSettings() const override { return state_.settings; }
    platform::Services& Services() const override { return state_.services; }

    void RegisterAnalysis(const QString& commandName, std::function<void()> open) override {
        commands[commandName] = std::move(open);
    }
    void AddPrinterSetupStep(PrinterSetupStep step) override {
        printerSetupSteps.push_back(std::move(step));
    }
    void AddPersonChangedStep(std::function<void()> step) override {
        personChangedSteps.push_back(std::move(step));
    }
    void SetUnavailableHint(const QString& commandName, const QString& hint) override {
        unavailableHints[commandName] = hint;
    }
    // What the main window does when another person becomes current.
    void ChangePerson() {
        for (const auto& step : personChangedSteps)
            step();
    }

    // The open child windows of class W.
    template <class W> std::vector<W*> ChildrenOf() const {
        std::vector<W*> found;
        for (QWidget* child : Children())
            if (auto* window = qobject_cast<W*>(child))
                found.push_back(window);
        return found;
    }

private:
    core::AppState& state_;
    std::vector<QPointer<QWidget>> children_;
};
