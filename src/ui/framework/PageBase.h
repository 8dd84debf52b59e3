#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/IViewModule.h"
#include "framework/UIHelper.h"

namespace engine {
class UIAtlas;
}

namespace game {

class ViewModuleManager;

// The steps every page repeats, so that a page holds only what is its own: its template made
// and freed, its texts shown again when the language changes (by default while it is open)
// and its close through the view registry. A page keeps its name and its own operations; one
// that listens to more events subscribes the base's too and hands each message to
// HandleLanguage first.
class PageBase : public IViewModule {
public:
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // the language event
    void HandleEvent(const EventMessage& message) override;      // HandleLanguage

    // A fresh instance of the template: the one Prepare made ahead when there is one, else made now.
    static engine::GameObject* Instantiate(std::string_view templatePath);          // none when missing
    static engine::GameObject* InstantiateRequired(std::string_view templatePath);  // throws when missing
    // The same, with the instance's objects by name as UIHelper::MapChildrenByName maps them: a
    // prepared instance brings the map made with it, so that taking it maps nothing.
    static engine::GameObject* Instantiate(std::string_view templatePath, UIHelper::NameMap& parts);
    static engine::GameObject* InstantiateRequired(std::string_view templatePath, UIHelper::NameMap& parts);
    // Makes instances of the template ahead until `count` are ready, out of play and untouched
    // until Instantiate takes one, with the atlases their sprites show loaded and their objects
    // mapped by name: a page opened at a busy moment (a run's end) then makes no objects there.
    // Nothing when the template is missing.
    static void Prepare(std::string_view templatePath, int32_t count = 1);
    static int32_t PreparedCount(std::string_view templatePath);  // ready and not taken yet
    // Destroys the instance, forgets it and frees its template; `releaseUnused` also frees
    // what nothing holds any more.
    static void Release(engine::Ref<engine::GameObject>& root, std::string_view templatePath, bool releaseUnused);
    // Runs `take`, which takes the instance's parts; when one is missing the instance is released
    // and the failure goes on to the view registry, which reports it: no half-made page stays.
    template <class F>
    static void TakeParts(engine::Ref<engine::GameObject>& root, std::string_view templatePath, F&& take);

protected:
    virtual void RefreshTexts() {}                        // the page's texts in the chosen language
    virtual bool WantsTexts() const { return IsOpen(); }  // whether a language change re-texts it now

    // True for the language event, after which the page's texts are shown again if it wants them.
    bool HandleLanguage(const EventMessage& message);
    static bool IsLanguageEvent(const EventMessage& message);

    static ViewModuleManager& Views();  // the registry that shows and hides every page
    bool IsOpen() const;                // the registry shows this page
    void Close();                       // this page, through the registry

    static std::string Text(int32_t textId);  // the language table's, in the chosen language

private:
    struct PreparedInstance {
        std::string templatePath;
        engine::Ref<engine::GameObject> instance;  // none once taken
        std::vector<std::shared_ptr<engine::UIAtlas>> atlases;  // what its sprites show, held until then
        UIHelper::NameMap parts;                                 // its objects by name, handed over with it
    };
    static engine::GameObject* TakePrepared(std::string_view templatePath, UIHelper::NameMap* parts);
    static PreparedInstance& FreeSlot();
    static std::vector<PreparedInstance>& Prepared();
    static bool Usable(const engine::Ref<engine::GameObject>& instance);  // alive and still in the holder
    static engine::GameObject* PreparedHolder();
};

template <class F>
void PageBase::TakeParts(engine::Ref<engine::GameObject>& root, std::string_view templatePath, F&& take) {
    try {
        take();
    } catch (...) {
        Release(root, templatePath, false);
        throw;
    }
}

}  // namespace game
