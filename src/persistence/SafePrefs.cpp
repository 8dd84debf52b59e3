#include "persistence/SafePrefs.h"

#include <bit>
#include <optional>

#include "engine/runtime/Parse.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

enum class WriteKind : char { Int = 'I', Float = 'F', Text = 'S', Delete = 'D' };

struct PendingWrite {
    WriteKind kind;
    std::string key;
    std::string value;  // decimal int, float bits in decimal, or the text
};

struct PendingBatch {
    int depth = 0;
    std::vector<PendingWrite> writes;
};

PendingBatch& Pending() {
    static PendingBatch batch;
    return batch;
}

bool Batching() {
    return Pending().depth > 0;
}

void Hold(WriteKind kind, std::string_view key, std::string value) {
    Pending().writes.push_back(PendingWrite{kind, std::string(key), std::move(value)});
}

// The last held write of the key, when there is one.
const PendingWrite* Held(std::string_view key) {
    const auto& writes = Pending().writes;
    for (auto it = writes.rbegin(); it != writes.rend(); ++it) {
        if (it->key == key) {
            return &*it;
        }
    }
    return nullptr;
}

void Apply(const PendingWrite& write) {
    switch (write.kind) {
        case WriteKind::Int: {
            int32_t value = 0;
            engine::TryParseInt(write.value, value);
            engine::PlayerPrefs::SetInt(write.key, value);
            break;
        }
        case WriteKind::Float: {
            int64_t bits = 0;
            engine::TryParseLong(write.value, bits);
            engine::PlayerPrefs::SetFloat(write.key, std::bit_cast<float>(static_cast<uint32_t>(bits)));
            break;
        }
        case WriteKind::Text:
            engine::PlayerPrefs::SetString(write.key, write.value);
            break;
        case WriteKind::Delete:
            engine::PlayerPrefs::DeleteKey(write.key);
            break;
    }
}

// Each field as its length, ':' and the bytes, so keys and texts may hold any character.
void AppendField(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

std::string Encode(const std::vector<PendingWrite>& writes) {
    std::string out;
    for (const auto& write : writes) {
        out += static_cast<char>(write.kind);
        AppendField(out, write.key);
        AppendField(out, write.value);
    }
    return out;
}

std::optional<std::string> ReadField(std::string_view text, size_t& at) {
    size_t colon = text.find(':', at);
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    int64_t length = 0;
    if (!engine::TryParseLong(text.substr(at, colon - at), length) || length < 0 ||
        static_cast<uint64_t>(length) > text.size() - colon - 1) {
        return std::nullopt;
    }
    at = colon + 1 + static_cast<size_t>(length);
    return std::string(text.substr(colon + 1, static_cast<size_t>(length)));
}

std::optional<std::vector<PendingWrite>> Decode(std::string_view text) {
    std::vector<PendingWrite> writes;
    size_t at = 0;
    while (at < text.size()) {
        auto kind = static_cast<WriteKind>(text[at++]);
        if (kind != WriteKind::Int && kind != WriteKind::Float && kind != WriteKind::Text &&
            kind != WriteKind::Delete) {
            return std::nullopt;
        }
        auto key = ReadField(text, at);
        auto value = key ? ReadField(text, at) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        writes.push_back(PendingWrite{kind, std::move(*key), std::move(*value)});
    }
    return writes;
}

}  // namespace

int32_t SafePrefs::GetInt(std::string_view key) {
    return GetInt(key, 0);
}

int32_t SafePrefs::GetInt(std::string_view key, int32_t defaultValue) {
    if (!m_enabled) {
        return -1;
    }
    if (const PendingWrite* held = Batching() ? Held(key) : nullptr) {
        int32_t value = defaultValue;
        return held->kind == WriteKind::Int && engine::TryParseInt(held->value, value) ? value : defaultValue;
    }
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

float SafePrefs::GetFloat(std::string_view key) {
    return GetFloat(key, 0.0f);
}

float SafePrefs::GetFloat(std::string_view key, float defaultValue) {
    if (!m_enabled) {
        return -1.0f;
    }
    if (const PendingWrite* held = Batching() ? Held(key) : nullptr) {
        int64_t bits = 0;
        return held->kind == WriteKind::Float && engine::TryParseLong(held->value, bits)
                   ? std::bit_cast<float>(static_cast<uint32_t>(bits))
                   : defaultValue;
    }
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

std::string SafePrefs::GetString(std::string_view key) {
    return GetString(key, "");
}

std::string SafePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (!m_enabled) {
        return std::string();
    }
    if (const PendingWrite* held = Batching() ? Held(key) : nullptr) {
        return held->kind == WriteKind::Text ? held->value : std::string(defaultValue);
    }
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void SafePrefs::SetInt(std::string_view key, int32_t value) {
    if (!m_enabled) {
        return;
    }
    if (Batching()) {
        Hold(WriteKind::Int, key, std::to_string(value));
        return;
    }
    engine::PlayerPrefs::SetInt(key, value);
}

void SafePrefs::SetFloat(std::string_view key, float value) {
    if (!m_enabled) {
        return;
    }
    if (Batching()) {
        Hold(WriteKind::Float, key, std::to_string(std::bit_cast<uint32_t>(value)));
        return;
    }
    engine::PlayerPrefs::SetFloat(key, value);
}

void SafePrefs::SetString(std::string_view key, std::string_view value) {
    if (!m_enabled) {
        return;
    }
    if (Batching()) {
        Hold(WriteKind::Text, key, std::string(value));
        return;
    }
    engine::PlayerPrefs::SetString(key, value);
}

bool SafePrefs::HasKey(std::string_view key) {
    if (!m_enabled) {
        return false;
    }
    if (const PendingWrite* held = Batching() ? Held(key) : nullptr) {
        return held->kind != WriteKind::Delete;
    }
    return engine::PlayerPrefs::HasKey(key);
}

void SafePrefs::DeleteKey(std::string_view key) {
    if (!m_enabled) {
        return;
    }
    if (Batching()) {
        Hold(WriteKind::Delete, key, std::string());
        return;
    }
    engine::PlayerPrefs::DeleteKey(key);
}

// Deliberately no work: flushing is the store's own matter.
void SafePrefs::Save() {}

SafePrefs::Batch::Batch() {
    ++Pending().depth;
}

// The record goes first in one write; the writes follow; the record is removed last.
SafePrefs::Batch::~Batch() {
    PendingBatch& batch = Pending();
    if (--batch.depth > 0) {
        return;
    }
    std::vector<PendingWrite> writes = std::move(batch.writes);
    batch.writes.clear();
    if (writes.size() > 1) {
        engine::PlayerPrefs::SetString(kJournalKey, Encode(writes));
    }
    for (const auto& write : writes) {
        Apply(write);
    }
    if (writes.size() > 1) {
        engine::PlayerPrefs::DeleteKey(kJournalKey);
    }
}

void SafePrefs::RecoverBatch() {
    if (!m_enabled || !engine::PlayerPrefs::HasKey(kJournalKey)) {
        return;
    }
    if (auto writes = Decode(engine::PlayerPrefs::GetString(kJournalKey))) {
        for (const auto& write : *writes) {
            Apply(write);
        }
    }
    engine::PlayerPrefs::DeleteKey(kJournalKey);
}

}  // namespace game
