// Service messages: what the catalog does not cover.
