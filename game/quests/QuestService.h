#pragma once

#include "game/quests/IQuestStorages.h"
#include "game/quests/QuestModel.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/ReactiveCollection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rr::game {

// Owns the live quests: restores one per saved record, creates new ones (drawn by weight when no
// definition is named) and removes those whose machines report ReadyToRemove.
class QuestService final : public platform::rx::IDisposable {
public:
    using Collection = platform::rx::ReactiveCollection<platform::Ref<QuestModel>>;

    // Weighted draws use `random`; null means the process-wide source.
    explicit QuestService(std::shared_ptr<platform::Random> random = {});
    ~QuestService() override;
    QuestService(const QuestService&) = delete;
    QuestService& operator=(const QuestService&) = delete;

    void Init(std::shared_ptr<IQuestDataStorage> dataStorage, std::shared_ptr<IQuestDefsStorage> defStorage,
              platform::Ref<platform::Transform> modelsParent);

    Collection& Models() { return *models_; }
    const std::shared_ptr<Collection>& ModelsPtr() const { return models_; }

    // Nothing as `defId` draws one over all definitions; std::logic_error "Unable to generate new
    // random quest Id" when there is none to draw.
    platform::Ref<QuestModel> GenerateNewQuest(std::optional<std::string> defId = std::nullopt);
    platform::Ref<QuestModel> CreateQuestModel(const std::string& dataId, const std::string& defId);
    std::optional<std::string> GetRandomQuestId();
    platform::Random& RandomSource() const;

    // Quests whose changes the service follows: one subscription per live quest, released with the
    // quest (removed from the collection, or its object destroyed).
    std::size_t FollowedModelCount() const { return modelTokens_.size(); }

    void Dispose() override;

private:
    struct ModelToken {
        platform::Ref<QuestModel> model;
        platform::rx::DisposablePtr token;
    };

    void SubscribeOnModel(const platform::Ref<QuestModel>& model);
    void ReleaseModelToken(const platform::Ref<QuestModel>& model);
    void ReleaseTokensOfGoneModels();
    void OnModelChanged(const platform::Ref<QuestModel>& model);
    std::string NewDataId() const;

    std::shared_ptr<platform::Random> random_;
    std::shared_ptr<IQuestDefsStorage> _defStorage;
    std::shared_ptr<IQuestDataStorage> _dataStorage;
    std::shared_ptr<Collection> models_ = std::make_shared<Collection>();
    platform::rx::DisposablePtr _mergedToken;
    platform::rx::DisposablePtr removedToken_;
    platform::rx::DisposablePtr resetToken_;
    std::vector<ModelToken> modelTokens_;
    platform::Ref<platform::Transform> _modelsParent;
};

} // namespace rr::game
