/*
 * Keeps a reactive collection of quest models and one change subscription for each followed quest.
 * Init installs the collection observers before it restores the saved records, so restored and
 * newly generated quests take the same path: CreateQuestModel adds the model and the add observer
 * subscribes to it. When a quest reports ReadyToRemove, OnModelChanged deletes it and takes it out
 * of the collection, and the remove observer releases its subscription. Init has to run before
 * quests are created or drawn, because both storages are null until then.
 */
#include "game/quests/QuestService.h"

#include "game/quests/WeightedDraw.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace rr::game {

using platform::Ref;

QuestService::QuestService(std::shared_ptr<platform::Random> random) : random_(std::move(random)) {}

QuestService::~QuestService() {
    Dispose();
}

platform::Random& QuestService::RandomSource() const {
    return random_ ? *random_ : platform::Random::Default();
}

void QuestService::Init(std::shared_ptr<IQuestDataStorage> dataStorage,
                        std::shared_ptr<IQuestDefsStorage> defStorage,
                        Ref<platform::Transform> modelsParent) {
    _dataStorage = std::move(dataStorage);
    _defStorage = std::move(defStorage);
    _modelsParent = std::move(modelsParent);
    // The observers of an earlier Init go first, so changes to the old collection, which a holder
    // of ModelsPtr may still have, no longer reach this service.
    for (auto* token : {&_mergedToken, &removedToken_, &resetToken_}) {
        if (*token) (*token)->Dispose();
        *token = nullptr;
    }
    models_ = std::make_shared<Collection>();
    // The quests of an earlier Init are no longer the service's.
    ReleaseTokensOfGoneModels();
    // The three observers must be in place before the restore loop, since a quest added earlier
    // would get no subscription.
    _mergedToken = models_->ObserveAdd().Subscribe(
        [this](const platform::rx::CollectionAddEvent<Ref<QuestModel>>& e) { SubscribeOnModel(e.value); });
    removedToken_ = models_->ObserveRemove().Subscribe(
        [this](const platform::rx::CollectionRemoveEvent<Ref<QuestModel>>& e) {
            ReleaseModelToken(e.value);
        });
    resetToken_ =
        models_->ObserveReset().Subscribe([this](const platform::rx::Unit&) { ReleaseTokensOfGoneModels(); });
    for (const auto& dataId : _dataStorage->GetAllQuestIds()) {
        const auto record = _dataStorage->GetQuestData(dataId);
        if (!record) continue;
        CreateQuestModel(dataId, record->Id);
    }
}

void QuestService::SubscribeOnModel(const Ref<QuestModel>& model) {
    // A quest whose object was destroyed without leaving the collection goes here.
    ReleaseTokensOfGoneModels();
    if (!model) return;
    modelTokens_.push_back(
        {model, model->Subscribe([this](const Ref<QuestModel>& m) { OnModelChanged(m); })});
}

void QuestService::ReleaseModelToken(const Ref<QuestModel>& model) {
    for (auto it = modelTokens_.begin(); it != modelTokens_.end(); ++it) {
        if (it->model != model) continue;
        // The token is moved out and its entry erased before Dispose, so the list is already
        // consistent if disposing leads back into this service.
        auto token = std::move(it->token);
        modelTokens_.erase(it);
        if (token) token->Dispose();
        return;
    }
}

// Releases the tokens of quests that are destroyed or no longer in the collection.
void QuestService::ReleaseTokensOfGoneModels() {
    // Tokens are gathered here and disposed after the erase, because a Dispose that changed
    // modelTokens_ would upset the running erase_if.
    std::vector<platform::rx::DisposablePtr> released;
    std::erase_if(modelTokens_, [&](ModelToken& entry) {
        const auto& items = models_->Items();
        // During Init the collection is new and empty, so this test fails for every entry and all
        // old tokens are released.
        if (entry.model && std::find(items.begin(), items.end(), entry.model) != items.end()) return false;
        released.push_back(std::move(entry.token));
        return true;
    });
    for (auto& token : released) {
        if (token) token->Dispose();
    }
}

void QuestService::OnModelChanged(const Ref<QuestModel>& model) {
    if (!model || model->State() != QuestState::ReadyToRemove) return;
    // The copy holds the reference through both calls, even if the parameter refers to storage
    // that the removal changes.
    const Ref<QuestModel> keep = model;
    keep->DeleteQuest();
    models_->Remove(keep);
}

Ref<QuestModel> QuestService::CreateQuestModel(const std::string& dataId, const std::string& defId) {
    auto machine = _defStorage->InstantiateFSM(defId, dataId);
    auto object = platform::GameObject::Create("QuestModel :: " + dataId);
    if (_modelsParent) object->transform().SetParent(_modelsParent.get(), false);
    auto model = object->AddComponent<QuestModel>();
    model->Init(machine, _dataStorage, _defStorage, defId, dataId);
    // Added only after Init, so the collection's observers receive a quest that already has its
    // machine and ids.
    models_->Add(model);
    return model;
}

std::optional<std::string> QuestService::GetRandomQuestId() {
    const auto ids = _defStorage->GetAllQuestIds();
    std::vector<float> weights;
    weights.reserve(ids.size());
    for (const auto& id : ids)
        weights.push_back(_defStorage->QuestWeightFunction(id));
    // weights[i] belongs to ids[i], so the drawn position indexes the ids directly.
    const auto index = DrawByWeight(weights, RandomSource());
    if (!index) return std::nullopt;
    return ids[*index];
}

Ref<QuestModel> QuestService::GenerateNewQuest(std::optional<std::string> defId) {
    // Only an absent id is drawn. An empty id passed in is not replaced and ends in the exception
    // below.
    if (!defId) defId = GetRandomQuestId();
    if (!defId || defId->empty()) throw std::logic_error("Unable to generate new random quest Id");
    std::string dataId = NewDataId();
    while (_dataStorage->GetQuestData(dataId))
        dataId = NewDataId();
    return CreateQuestModel(dataId, *defId);
}

std::string QuestService::NewDataId() const {
    // Not the seeded game source: a restart replays that sequence, and saved ids must never repeat.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t hi = generator();
    std::uint64_t lo = generator();
    // Bits 12 to 15 are cleared and set to 4, so the third group lies between 4000 and 4fff.
    std::uint64_t h = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL; // version 4
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;              // variant 1
    // 32 hex digits, 4 hyphens and the terminating null make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(h >> 32),
                  static_cast<unsigned>((h >> 16) & 0xffff), static_cast<unsigned>(h & 0xffff),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xffffffffffffULL));
    return text;
}

// A second call finds null tokens and an empty list, so the destructor may follow an explicit
// Dispose. The collection and its quests are left as they are.
void QuestService::Dispose() {
    for (auto* token : {&_mergedToken, &removedToken_, &resetToken_}) {
        if (*token) (*token)->Dispose();
        *token = nullptr;
    }
    auto tokens = std::move(modelTokens_);
    modelTokens_.clear();
    for (auto& entry : tokens) {
        if (entry.token) entry.token->Dispose();
    }
}

} // namespace rr::game
