// Holds one of each fault the named-states check must find.
void Numbered(Person& p, MapElement& e)
{
    p.subState = 7;
    switch (p.subState) {
    case 3:
        return;
    }
    e.data[0] = 1;
}

// Not an element's bytes: a byte view indexed by a variable passes.
unsigned char ArgByte(const TextArgs& a, int at)
{
    return a.data[at];
}

// A sprite list walked by hand, without the walk's guard.
void LitterCount(int& n)
{
    for (uint16_t i = SpriteListHead(SpriteListLitter); i != SpriteIndexNone; i = SpriteGet(i)->next) ++n;
}

// A guest's memory and a redraw bit read past their accessors.
bool Remembers(Person& p)
{
    PersonMemoryFields& PersonMemoryFieldsOf(Person& person);
    if (PersonMemoryFieldsOf(p).lastRefusedStall != 0xff) return true;
    p.redrawFlags &= ~PersonRedrawItems;  // a write: passes
    return (p.redrawFlags & PersonRedrawThoughts) != 0;
}
