import { queryOptions, useQuery } from '@tanstack/react-query';
import { ApiError, getFileDiff, listPullRequestFiles } from '../../../../../core/api';
import { queryKeys } from '../../../../../core/query';
import type { Uuid } from '@vantor/contract';

const FILES_FRESH_MS = 30_000;
const DIFF_FRESH_MS = 60_000;

export const changedFilesQueryOptions = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.files(id),
    queryFn: async ({ signal }) => {
      const files: unknown = await listPullRequestFiles(id, { signal });
      // The panel maps over the answer; anything but a list fails here, where Retry is shown.
      if (!Array.isArray(files)) {
        throw new ApiError('INTERNAL_ERROR', 'The API answered the file list without a list.');
      }
      return files as Awaited<ReturnType<typeof listPullRequestFiles>>;
    },
    staleTime: FILES_FRESH_MS,
    enabled: id !== '',
  });

export const fileDiffQueryOptions = (id: Uuid, fileId: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.fileDiff(id, fileId),
    queryFn: ({ signal }) => getFileDiff(id, fileId, { signal }),
    staleTime: DIFF_FRESH_MS,
    enabled: id !== '' && fileId !== '',
  });

export const useChangedFiles = (id: Uuid) => useQuery(changedFilesQueryOptions(id));
export const useFileDiff = (id: Uuid, fileId: Uuid) => useQuery(fileDiffQueryOptions(id, fileId));
