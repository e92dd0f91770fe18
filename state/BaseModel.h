#pragma once

#include "state/RecordStorage.h"

#include <memory>
#include <string>
#include <utility>

namespace Pim {

// A model: a data record of type T kept in the preference store under the model's key. Made
// through MakeModel, it reads its record (or, on a first run or after an unreadable one, writes
// the default at once) and then runs OnInit. Afterwards data is the truth, written back by Save.
template <engine::DeclaredRecord T>
class BaseModel {
public:
    T data{};
    // The preference key; empty for a model that keeps nothing.
    std::string dataKey;

    virtual ~BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

protected:
    explicit BaseModel(std::string key = {}) : dataKey(std::move(key)) {}

    virtual void OnInit() {}
    // Writes data under dataKey, durably; nothing for a model without a key.
    void Save() {
        if (!dataKey.empty()) RecordStorage::Save(dataKey, data);
    }

private:
    template <class M>
    friend std::unique_ptr<M> MakeModel();

    void Load() {
        if (dataKey.empty()) return;
        if (RecordStorage::Load(dataKey, data) == RecordStorage::LoadResult::Loaded) return;
        data = T{};
        Save();
    }
};

// Creates a model of class M (which befriends this function or has a public parameterless
// constructor): its record is read or created, then OnInit runs.
template <class M>
std::unique_ptr<M> MakeModel() {
    std::unique_ptr<M> model(new M());
    model->Load();
    model->OnInit();
    return model;
}

}  // namespace Pim
