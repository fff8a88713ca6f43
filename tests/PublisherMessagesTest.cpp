// Publisher messages: what the catalog does not cover.
