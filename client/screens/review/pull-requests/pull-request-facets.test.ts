import { describe, expect, it } from 'vitest';
import type { Repository } from '@vantor/contract';
import { pullRequest, reviewRequest, user } from '../../../test/pull-request-fixtures';
import { buildFacets } from './pull-request-facets';

const repository = (id: string, name: string) =>
  ({ id, name, full_name: `org/${name}` }) as Repository;

describe('filter facets', () => {
  const items = [
    pullRequest({
      repository_id: 'r2',
      author: user('zed', 'Zed'),
      reviewers: [reviewRequest('bo', 'pending', 'Bo old name')],
      labels: [{ id: '1', name: 'docs', color: 'blue' }],
      milestone: { id: 'm', title: 'v2', progress: 0, due_on: null },
    }),
    pullRequest({
      repository_id: 'r1',
      author: user('ada', 'Ada'),
      reviewers: [reviewRequest('bo', 'approved', 'Bo'), reviewRequest('cy', 'pending', '')],
      labels: [
        { id: '2', name: 'bug', color: 'red' },
        { id: '3', name: 'docs', color: 'green' },
      ],
    }),
  ];
  const facets = buildFacets(items, [
    repository('r1', 'beta'),
    repository('r2', 'alpha'),
    repository('r3', 'unused'),
  ]);

  it('offers only repositories that own a pull request, with their full name as hint', () => {
    expect(facets.repositories).toEqual([
      { value: 'r2', label: 'alpha', hint: 'org/alpha' },
      { value: 'r1', label: 'beta', hint: 'org/beta' },
    ]);
  });

  it('keeps one option per value, the last seen winning, sorted by label', () => {
    expect(facets.authors.map((option) => option.label)).toEqual(['Ada', 'Zed']);
    expect(facets.reviewers).toEqual([
      { value: 'bo', label: 'Bo' },
      { value: 'cy', label: 'cy' },
    ]);
    expect(facets.labels.map((option) => option.value)).toEqual(['bug', 'docs']);
    expect(facets.milestones).toEqual([{ value: 'v2', label: 'v2' }]);
  });
});
