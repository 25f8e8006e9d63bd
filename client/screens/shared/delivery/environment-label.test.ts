import { describe, expect, it } from 'vitest';
import { environmentKindOf, environmentLabel } from './environment-label';

describe('environmentLabel', () => {
  it.each([
    ['qa', 'development', 'qa (Development)'],
    ['prod-eu', 'production', 'prod-eu (Production)'],
    ['Production', 'production', 'Production'],
    ['Preview-42', 'preview', 'Preview-42'],
    ['edge', 'development', 'edge (Development)'],
    ['staging', 'staging', 'staging'],
    ['stage-2', 'staging', 'stage-2 (Staging)'],
    // "preview" wins over the other words, "stag" over "prod".
    ['prod-preview', 'preview', 'prod-preview'],
    ['my-prod-stage', 'staging', 'my-prod-stage (Staging)'],
    ['prod-staging', 'staging', 'prod-staging'],
    ['DEVELOPMENT', 'development', 'DEVELOPMENT'],
    ['', 'development', ' (Development)'],
  ])('%s is a %s environment shown as "%s"', (name, kind, label) => {
    expect(environmentKindOf(name)).toBe(kind);
    expect(environmentLabel(name)).toBe(label);
  });
});
