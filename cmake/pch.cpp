// Nothing of its own: the target exists to make the shared precompiled header.
