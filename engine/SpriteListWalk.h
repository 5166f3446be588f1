// The one walk over a sprite list, with the guard every walk needs.
#pragma once
#include <iterator>
#include <type_traits>
#include "engine/SpriteStore.h"

// Visits the records of one list in order: `for (Person& p : SpriteListWalk<Person>(SpriteListPersons))`.
// The next link is read before a record is visited, so the visit may move the
// record to another list or free it. A broken list (a loop, a link outside the
// store) ends the walk after at most SpriteCount records; records of another
// type than Record are passed over.
template <class Record = Sprite>
class SpriteListWalk {
public:
    explicit SpriteListWalk(SpriteListId list) : head_(SpriteListHead(list)) {}

    class Iterator {
    public:
        explicit Iterator(uint16_t index) { Advance(index); }
        Record& operator*() const { return *record_; }
        Iterator& operator++()
        {
            Advance(next_);
            return *this;
        }
        bool operator!=(std::default_sentinel_t) const { return record_ != nullptr; }

    private:
        void Advance(uint16_t index)
        {
            record_ = nullptr;
            while (index != SpriteIndexNone && guard_ < SpriteCount) {
                Sprite* sprite = SpriteGet(index);
                if (sprite == nullptr) return;
                ++guard_;
                index = next_ = sprite->next;
                if constexpr (std::is_same_v<Record, Sprite>) record_ = sprite;
                else record_ = SpriteAs<Record>(*sprite);
                if (record_ != nullptr) return;
            }
        }
        Record* record_ = nullptr;
        uint16_t next_ = SpriteIndexNone;
        int guard_ = 0;
    };

    Iterator begin() const { return Iterator(head_); }
    std::default_sentinel_t end() const { return {}; }

private:
    uint16_t head_;
};
