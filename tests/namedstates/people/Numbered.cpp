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
