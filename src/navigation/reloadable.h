#pragma once

// A view that can fetch again what it shows. The content of a tab implements it to take part in
// the shell's F5; a view without it simply ignores the key. Here rather than in a feature, so
// that every feature's views and the shell see it without including one another.
class Reloadable {
public:
    virtual ~Reloadable() = default;

    virtual void reload() = 0;
};
