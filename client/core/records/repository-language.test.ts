import { describe, expect, it } from 'vitest';
import { inferLanguage } from './repository-language';

const repo = (name: string, description: string | null = null, cloneUrl = '') => ({
  name,
  description,
  clone_url: cloneUrl,
});

describe('inferLanguage', () => {
  it.each([
    [repo('ledger-rs', 'A Cargo workspace'), 'Rust'],
    [repo('orbisco-web'), 'TypeScript'],
    [repo('billing', 'Shared ts helpers'), 'TypeScript'],
    // "ts" only counts as a word of its own.
    [repo('artsy'), null],
    [repo('payments_api', 'Express server on Node'), 'JavaScript'],
    [repo('ml.jobs', 'FastAPI workers'), 'Python'],
    [repo('edge-proxy', 'written in go'), 'Go'],
    [repo('cargo-go'), 'Rust'],
    [repo('orbisco-android'), 'Kotlin'],
    [repo('payments', 'Spring Boot service'), 'Java'],
    [repo('store', 'JavaScript storefront'), 'JavaScript'],
    [repo('platform', null, 'https://github.com/o/platform-docker.git'), 'Dockerfile'],
    [repo('ops', 'Deploy scripts'), 'Shell'],
    [repo('ledger', 'A dotnet service'), 'C#'],
    [repo('ledger', null, 'git@github.com:o/ledger.git'), null],
  ])('%j reads as %j', (repository, language) => {
    expect(inferLanguage(repository)?.name ?? null).toBe(language);
  });

  it('gives the colour of the language', () => {
    expect(inferLanguage(repo('orbisco-web'))).toEqual({ name: 'TypeScript', color: '#3178c6' });
  });
});
